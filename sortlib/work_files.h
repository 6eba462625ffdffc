// Work files: sorted runs on disk, named from the work-file prefix, and
// their merge into the output.
//
// Work file N is named prefix + "_rankelwk." + N in three digits. Other
// jobs with the same prefix, files a stopped job left and anything else may
// already lie under such a name: the job then leaves it alone and makes its
// file under the same name ending in three other characters, with a letter
// among them (so that it is never any job's numbered name), and it removes
// only the files it made.
#pragma once
#include <cstddef>

#include "sortlib/text_file.h"

namespace sortlib {

// Creates work file `number` for writing; 0, or 4202 when the number needs
// more than three digits, 4203 when the name would be too long, or
// `open_code` when no file could be made.
int create_work_file(int number, TextWriter& w, char* buf, size_t cap, int open_code);

// The name (kMaxPath + 1 bytes) of work file `number`, which the job made.
void work_file_name(int number, char* name);

// Removes work file `number`, which the job made; false when it stays.
bool remove_work_file(int number);

// Removes every work file the job made and still has; for a job that
// cannot finish.
void remove_work_files();

// Whether something already under one of the numbered work-file names is
// the file `a` or `b` (through links, other spellings and letter case alike).
bool work_file_is_one_of(const char* a, const char* b);

// Merges work files 0 .. count - 1 into the output, ten at a time.
int merge_work_files(int count);

}  // namespace sortlib
