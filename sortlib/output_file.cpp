#include "sortlib/output_file.h"

#include <cstdio>
#include <cstring>

#include "sortlib/new_file.h"
#include "sortlib/platform.h"
#include "sortlib/result_messages.h"
#include "text/path.h"

namespace sortlib {
namespace {

constexpr char kNewSuffix[] = ".$rk";  // beside the file it replaces, on the same disk
constexpr char kShortName[] = "~$rk";  // in the same folder, for a name too long for the suffix

// Copies the whole of `from` to `out`, for an output that appends to its own
// input; false when it cannot be read.
bool copy_into(TextWriter& out, const char* from) {
  File in;
  if (!in.open(from, "rb")) return false;
  char bytes[1 << 14];
  while (const size_t got = std::fread(bytes, 1, sizeof bytes, in.get())) write_bytes(out, bytes, got);
  return std::ferror(in.get()) == 0;
}

// The names the new file may take, by preference: the output's name with
// the suffix, then a short name in its folder (cut to the room left), for a
// name too long for the suffix or a folder where no such name can be made.
// While something lies under either, the characters after its '$' vary.
constexpr int kNameChoices = 2;

// Writes name `choice` and says which of its characters may vary; false
// when it does not fit.
bool new_file_name(int choice, char* name, NameTail& tail) {
  const size_t length = std::strlen(job.output);
  if (choice == 0) {
    if (length + sizeof kNewSuffix - 1 > static_cast<size_t>(kMaxPath)) return false;
    std::memcpy(name, job.output, length);
    std::memcpy(name + length, kNewSuffix, sizeof kNewSuffix);
    tail = {length + 2, sizeof kNewSuffix - 3};
    return true;
  }
  const size_t folder = sjis::FolderWithSeparator(job.output).size();
  size_t room = static_cast<size_t>(kMaxPath) - folder;
  if (room > sizeof kShortName - 1) room = sizeof kShortName - 1;
  if (room == 0) return false;
  std::memcpy(name, job.output, folder);
  std::memcpy(name + folder, kShortName, room);
  name[folder + room] = '\0';
  tail = room > 2 ? NameTail{folder + 2, room - 2} : NameTail{};
  return true;
}

}  // namespace

OutputFile::~OutputFile() {
  if (!pending_) return;
  writer_.file.close();
  remove_file(temp_);
}

int OutputFile::open(int open_code, char* buf, size_t cap) {
  if (!same_file(job.output, job.input))
    return writer_open(writer_, job.output, job.append ? "a" : "w", buf, cap) ? 0 : fail(open_code);

  std::FILE* f = nullptr;
  NameTail tail;
  for (int choice = 0; f == nullptr && choice < kNameChoices; ++choice)
    if (new_file_name(choice, temp_, tail)) f = create_new_file(temp_, tail);
  if (f == nullptr) return fail(open_code);
  writer_adopt(writer_, f, buf, cap);
  pending_ = true;
  if (job.append && !copy_into(writer_, job.input)) return fail(2004);
  return 0;
}

int OutputFile::close() {
  if (!writer_close(writer_, pending_)) return fail(3001);
  if (!pending_) return 0;
  // The sorted file takes the place of the input with the input's
  // permissions, not those a new file gets.
  if (!copy_permissions(job.input, temp_) || !replace_file(temp_, job.output)) return fail(4002);
  pending_ = false;
  return 0;
}

}  // namespace sortlib
