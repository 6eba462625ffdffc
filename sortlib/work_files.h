// Work files: sorted runs on disk, named from the work-file prefix, and
// their merge into the output.
#pragma once

namespace sortlib {

// Writes the name of work file `number` (prefix + "_rankelwk.NNN") into
// name (kMaxPath + 1 bytes). Returns 0, or 4202 when the number needs more
// than three digits, or 4203 when the name would be too long.
int work_file_name(int number, char* name);

// Merges work files 0 .. count - 1 into the output, ten at a time.
int merge_work_files(int count);

// Deletes work files 0 .. count - 1 that exist; for a job that cannot finish.
void remove_work_files(int count);

}  // namespace sortlib
