// New files where nothing is: the job's work files and the file that
// replaces an input sorted in place share their folders with other jobs and
// with whatever else lies there, so each is made only where no name is taken
// (never over a file, never through a link) and the job later removes only
// what it made.
#pragma once
#include <cstddef>
#include <cstdio>

namespace sortlib {

// Characters that vary in a name, and a rule they must keep (nullptr: any).
struct NameTail {
  size_t at = 0;      // where in the name they begin
  size_t count = 0;   // how many (0: the name cannot vary)
  bool (*acceptable)(const char* tail, size_t count) = nullptr;
};

// Creates `name` for writing where nothing lies yet. While something lies
// there (a file, a folder, a link), the same again with the tail's characters
// drawn afresh from digits and small letters, a bounded number of times;
// `name` then holds the name that was made. nullptr when none could be made:
// every name tried was taken, or the folder does not let a file be made.
std::FILE* create_new_file(char* name, const NameTail& tail);

}  // namespace sortlib
