// The argument list of a call: cut from the command line, or read from
// parameter files.
#pragma once
#include "sortlib/text_file.h"

namespace sortlib {

inline constexpr int kMaxCommandArgs = 18;   // arguments of a command line
inline constexpr int kMaxListArgs = 30;      // argument places from parameter files
inline constexpr int kMaxFileParameters = 29;
inline constexpr int kMaxParameterLength = 80;
inline constexpr int kMaxEmptyLineEnds = 30;

struct ArgList {
  char* args[kMaxListArgs] = {};
  int count = 0;  // may exceed kMaxListArgs: then only the first are held
};

// Quote pass and cut, in place. Fills at most `max` pointers into `line` and
// returns how many arguments the line holds (more than `max` when it holds
// more).
int split_command_line(char* line, char** args, int max);

// Reads one parameter file's parameters onto the end of `list`, into static
// storage. Returns 0 or a failure code with its message written.
int read_parameter_file(TextReader& reader, ArgList& list);

// Forgets the parameters stored by earlier calls.
void clear_parameter_store();

}  // namespace sortlib
