// The options of the command language.
#pragma once
#include "sortlib/job.h"

namespace sortlib {

// Parses a key option ("/k(1:5)(10:3,D)", whole argument) into the job's
// key table. Returns 0 or the failure code with its message written.
int parse_key_option(const char* arg);

// The two condition tables share one parser; they differ in their table and
// in their codes (extraction 1110-1118 and 1130-1132, exclusion 10 higher).
enum class ConditionKind { kExtract, kExclude };
int parse_condition_option(const char* arg, ConditionKind kind);

// Handles one option argument ("/x..." or "-x..."). Returns 0, the code of a
// failing option, or 115 for "/?".
int apply_option(const char* arg);

// Takes one file-name argument: '@' characters after the first become
// blanks (in place). Returns 0 or a failure code.
int take_file_name(char* arg);

// Checks after all arguments: the key and the input file are required; one
// file name sorts the file in place.
int finish_command();

}  // namespace sortlib
