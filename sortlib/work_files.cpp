// The names of the job's work files: which it made, where, and their removal.
#include "sortlib/work_files.h"

#include <cstring>

#include "sortlib/job.h"
#include "sortlib/new_file.h"
#include "sortlib/platform.h"
#include "sortlib/result_messages.h"
#include "text/path.h"

namespace sortlib {
namespace {

constexpr char kTemplate[] = "_rankelwk.001";
constexpr size_t kEnd = 3;  // the characters that number a work file

bool name_fits() {
  return !job.prefix_too_long && std::strlen(job.prefix) + sizeof kTemplate - 1 <= static_cast<size_t>(kMaxPath);
}

// Writes prefix + "_rankelwk." + `end` (three characters) into name, whose
// room the caller knows to be enough.
void compose(const char* end, char* name) {
  const size_t prefix = std::strlen(job.prefix);
  std::memcpy(name, job.prefix, prefix);
  std::memcpy(name + prefix, kTemplate, sizeof kTemplate);
  std::memcpy(name + prefix + sizeof kTemplate - 1 - kEnd, end, kEnd);
}

// The usual name of work file `number`: its number with leading zeros.
void numbered_name(int number, char* name) {
  const char end[kEnd] = {static_cast<char>('0' + number / 100 % 10), static_cast<char>('0' + number / 10 % 10),
                          static_cast<char>('0' + number % 10)};
  compose(end, name);
}

// A name drawn in place of a taken one has a letter at its end.
bool has_letter(const char* tail, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (tail[i] >= 'a' && tail[i] <= 'z') return true;
  return false;
}

}  // namespace

int create_work_file(int number, TextWriter& w, char* buf, size_t cap, int open_code) {
  if (number > kMaxWorkFileNumber) return fail(4202, {kMaxWorkFileNumber + 1});
  if (!name_fits()) return fail(4203, {kMaxPath});
  char name[kMaxPath + 1];
  numbered_name(number, name);
  const size_t length = std::strlen(name);
  std::FILE* f = create_new_file(name, {length - kEnd, kEnd, has_letter});
  if (f == nullptr) return fail(open_code);
  std::memcpy(job.work_file_ends[number], name + length - kEnd, kEnd);
  writer_adopt(w, f, buf, cap);
  return 0;
}

void work_file_name(int number, char* name) { compose(job.work_file_ends[number], name); }

bool remove_work_file(int number) {
  char name[kMaxPath + 1];
  work_file_name(number, name);
  if (!remove_file(name)) return false;
  // From now on the name may be another job's.
  job.work_file_ends[number][0] = '\0';
  return true;
}

void remove_work_files() {
  for (int n = 0; n <= kMaxWorkFileNumber; ++n)
    if (job.work_file_ends[n][0] != '\0') remove_work_file(n);
}

bool work_file_is_one_of(const char* a, const char* b) {
  if (!name_fits()) return false;  // the job can make none
  struct Scan {
    const char* a;
    const char* b;
    size_t length;  // of a work file's name without its folder
    bool found = false;
  } scan{a, b, 0};
  char stem[kMaxPath + 1];
  numbered_name(0, stem);
  scan.length = std::strlen(stem) - sjis::FolderWithSeparator(stem).size();
  stem[std::strlen(stem) - kEnd] = '\0';  // without the number
  list_names_starting(stem, [](const char* entry, void* context) {
    Scan& scan = *static_cast<Scan*>(context);
    const size_t n = std::strlen(entry);
    if (scan.found || n != scan.length) return;
    int number = 0;
    for (size_t i = n - kEnd; i < n; ++i) {
      if (entry[i] < '0' || entry[i] > '9') return;
      number = number * 10 + (entry[i] - '0');
    }
    // The job's own spelling of the name decides, not the one listed.
    char name[kMaxPath + 1];
    numbered_name(number, name);
    scan.found = same_file(name, scan.a) || same_file(name, scan.b);
  }, &scan);
  return scan.found;
}

}  // namespace sortlib
