#include "sortlib/output_file.h"

#include <cstdio>
#include <cstring>

#include "sortlib/platform.h"
#include "sortlib/result_messages.h"

namespace sortlib {
namespace {

constexpr char kNewSuffix[] = ".$rk";  // beside the file it replaces, on the same disk

// Copies the whole of `from` to `out`, for an output that appends to its own
// input; false when it cannot be read.
bool copy_into(TextWriter& out, const char* from) {
  File in;
  if (!in.open(from, "rb")) return false;
  char bytes[1 << 14];
  while (const size_t got = std::fread(bytes, 1, sizeof bytes, in.get())) write_bytes(out, bytes, got);
  return std::ferror(in.get()) == 0;
}

}  // namespace

OutputFile::~OutputFile() {
  if (!pending_) return;
  writer_.file.close();
  std::remove(temp_);
}

int OutputFile::open(int open_code, char* buf, size_t cap) {
  if (!same_file(job.output, job.input))
    return writer_open(writer_, job.output, job.append ? "a" : "w", buf, cap) ? 0 : fail(open_code);

  const size_t length = std::strlen(job.output);
  if (length + sizeof kNewSuffix - 1 > static_cast<size_t>(kMaxPath)) return fail(4203, {kMaxPath});
  std::memcpy(temp_, job.output, length);
  std::memcpy(temp_ + length, kNewSuffix, sizeof kNewSuffix);
  // A file of that name left by a stopped job (or a link put there) goes;
  // the new file is never written through anything already there.
  std::remove(temp_);
  std::FILE* f = open_new_file(temp_);
  if (f == nullptr) return fail(open_code);
  writer_adopt(writer_, f, buf, cap);
  pending_ = true;
  if (job.append && !copy_into(writer_, job.input)) return fail(2004);
  return 0;
}

int OutputFile::close() {
  if (!writer_close(writer_, pending_)) return fail(3001);
  if (!pending_) return 0;
  if (!replace_file(temp_, job.output)) return fail(4002);
  pending_ = false;
  return 0;
}

}  // namespace sortlib
