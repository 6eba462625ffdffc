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

// Copies the whole of `from` to `out`, for an output that keeps what it
// held (/A); false when it cannot be read.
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
  const OnDisk old = look_at(job.output);
  // A folder is no file to write, and a file that may not be written is not
  // replaced either.
  if (old.leads_to == OnDisk::kFolder) return fail(open_code);
  if (!old.link && old.leads_to == OnDisk::kFile && is_read_only(job.output)) return fail(open_code);
  // A device (the null device, a terminal, a pipe) holds nothing to keep or
  // replace: it is written as it is.
  if (!old.link && old.leads_to == OnDisk::kDevice)
    return writer_open(writer_, job.output, job.append ? "a" : "w", buf, cap) ? 0 : fail(open_code);

  std::FILE* f = nullptr;
  NameTail tail;
  for (int choice = 0; f == nullptr && choice < kNameChoices; ++choice)
    if (new_file_name(choice, temp_, tail)) f = create_new_file(temp_, tail);
  if (f == nullptr) return fail(open_code);
  writer_adopt(writer_, f, buf, cap);
  pending_ = true;
  keeps_permissions_ = old.leads_to == OnDisk::kFile;
  const bool in_place = same_file(job.output, job.input);
  replace_code_ = in_place ? 4002 : open_code;
  // Appending keeps the file the name leads to, followed by the sorted lines.
  if (job.append && old.leads_to == OnDisk::kFile && !copy_into(writer_, job.output))
    return fail(in_place ? 2004 : open_code);
  return 0;
}

int OutputFile::close() {
  if (!writer_close(writer_, pending_)) return fail(3001);
  if (!pending_) return 0;
  // The sorted file takes the permissions of the file the name led to, not
  // those a new file gets.
  if ((keeps_permissions_ && !copy_permissions(job.output, temp_)) || !replace_file(temp_, job.output))
    return fail(replace_code_);
  pending_ = false;
  return 0;
}

}  // namespace sortlib
