#include "sortlib/sort_job.h"

#include <cstring>

#include "sortlib/platform.h"
#include "sortlib/result_messages.h"
#include "sortlib/run.h"
#include "sortlib/work_files.h"

namespace sortlib {
namespace {

unsigned char input_buffer[1 << 16];

constexpr long long kWholeInputLimit = 262144;
constexpr long long kMinFileArea = kMaxLine + 1;

long long file_area_size(long long input_size) {
  long long size = job.file_area_size;
  if (size == 0) size = input_size <= kWholeInputLimit ? input_size + kMaxLine + 1 : kWholeInputLimit;
  // Room for one longest line and its zero byte, also under /M1.
  return size < kMinFileArea ? kMinFileArea : size;
}

int allocate_areas(RunState& s, int file_code, int key_code) {
  const long long file_size = file_area_size(s.input_size);
  s.file_area.release();
  s.key_area.release();
  if (!s.file_area.allocate(static_cast<size_t>(file_size))) return fail(file_code);
  if (!s.key_area.allocate(static_cast<size_t>(job.key_area_size))) return fail(key_code);
  return 0;
}

// Runs after the first are written to work files as they are read.
int sort_into_work_files(RunState& s) {
  sort_run(s);
  if (const int code = write_work_file(s, s.runs - 1); code != 0) return code;
  if (const int code = allocate_areas(s, 5001, 5002); code != 0) return code;
  while (!s.end) {
    if (const int code = read_run(s); code != 0) return code;
    sort_run(s);
    if (const int code = write_work_file(s, s.runs - 1); code != 0) return code;
  }
  s.file_area.release();
  s.key_area.release();
  progress(kMsgMergeStarted);
  if (const int code = merge_work_files(s.runs); code != 0) return code;
  progress(kMsgOutputCount, {job.filters_given ? s.kept : s.lines});
  return 0;
}

// Whether `name` is spelled like one of the numbered work-file names (the
// prefix, "_rankelwk." and three digits; letters in either case, as Windows
// reads names).
bool names_a_work_file(const char* name) {
  static constexpr char kStem[] = "_rankelwk.";
  const size_t prefix = std::strlen(job.prefix), stem = sizeof kStem - 1;
  if (std::strlen(name) != prefix + stem + 3) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < prefix + stem; ++i) {
    const char want = i < prefix ? job.prefix[i] : kStem[i - prefix];
    if (lower(name[i]) != lower(want)) return false;
  }
  for (size_t i = prefix + stem; i < prefix + stem + 3; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

int run_stages(RunState& s) {
  // An input or output that is one of the numbered work-file names, by its
  // name or by what is already on the disk, is refused: the job would take
  // another name for that work file, but a caller who names one has mixed
  // up the two.
  if (names_a_work_file(job.input) || names_a_work_file(job.output) || work_file_is_one_of(job.input, job.output))
    return fail(2005);
  // Sorting in place replaces the input: a file that may not be written
  // is refused before anything is read or made.
  if (same_file(job.output, job.input) && is_read_only(job.output)) return fail(4001);
  if (!reader_open(s.input, job.input, input_buffer, sizeof input_buffer)) return fail(2001);
  s.input_size = file_size(s.input.file.get());
  if (const int code = allocate_areas(s, 2002, 2003); code != 0) return code;
  if (const int code = read_run(s); code != 0) return code;
  if (s.runs == 0) {
    sort_run(s);
    return write_output_direct(s);
  }
  return sort_into_work_files(s);
}

}  // namespace

int run_job() {
  RunState s;
  struct Release {
    RunState& s;
    ~Release() {
      s.input.file.close();
      s.file_area.release();
      s.key_area.release();
    }
  } release{s};
  const int code = run_stages(s);
  // What the work files hold is in the input still: none stays behind.
  if (code != 0) remove_work_files();
  return code;
}

}  // namespace sortlib
