// Work files: sorted runs on disk, named from the work-file prefix, and
// their merge into the output.
#pragma once
#include <cstddef>

#include "sortlib/text_file.h"

namespace sortlib {

// Writes the name of work file `number` (prefix + "_rankelwk.NNN") into
// name (kMaxPath + 1 bytes) and counts it among the job's own. Returns 0,
// or 4202 when the number needs more than three digits, or 4203 when the
// name would be too long.
int work_file_name(int number, char* name);

// Creates work file `number` afresh: what a stopped job left under its name
// goes first, and nothing is ever written through a link found there. 0, or
// the code of work_file_name, or `open_code`.
int create_work_file(int number, TextWriter& w, char* buf, size_t cap, int open_code);

// Whether something already under one of the job's work-file names is the
// file `a` or `b` (through links, other spellings and letter case alike).
bool work_file_is_one_of(const char* a, const char* b);

// Merges work files 0 .. count - 1 into the output, ten at a time.
int merge_work_files(int count);

// Deletes the work files the job made; for a job that cannot finish.
void remove_work_files();

}  // namespace sortlib
