#include "sortlib/command_line.h"

#include <cstring>

#include "sortlib/result_messages.h"

namespace sortlib {

int split_command_line(char* line, char** args, int max) {
  // Quotes become blanks and blanks inside them '@', so a quoted file name is
  // one argument (file names turn '@' back into blanks). One step may pass an
  // opening quote, a closing quote and one more character; the character
  // after a closing quote is therefore never taken for an opening one.
  bool quoted = false;
  for (char* p = line; *p != '\0';) {
    if (*p == '\'' && !quoted) {
      *p++ = ' ';
      quoted = true;
    }
    if (*p == '\'' && quoted) {
      *p++ = ' ';
      quoted = false;
    }
    if (*p == ' ' && quoted) *p = '@';
    if (*p == '\0') break;
    ++p;
  }
  int count = 0;
  for (char* p = line; *p != '\0';) {
    while (*p == ' ') ++p;
    if (*p == '\0') break;
    if (count < max) args[count] = p;
    ++count;
    while (*p != ' ' && *p != '\0') ++p;
    if (*p == ' ') *p++ = '\0';
  }
  return count;
}

namespace {

char store[kMaxListArgs][kMaxParameterLength + 1];

}  // namespace

void clear_parameter_store() { std::memset(store, 0, sizeof store); }

int read_parameter_file(TextReader& reader, ArgList& list) {
  char current[kMaxParameterLength + 1];
  int length = 0;
  bool pending = false;
  int in_file = 0;
  int line_ends = 0;  // since the end of the last parameter

  auto finish = [&]() -> int {
    if (!pending) return 0;
    pending = false;
    if (++in_file > kMaxFileParameters) return fail(1003);
    if (list.count < kMaxListArgs) {
      std::memcpy(store[list.count], current, static_cast<size_t>(length));
      store[list.count][length] = '\0';
      list.args[list.count] = store[list.count];
    }
    ++list.count;
    length = 0;
    line_ends = 0;
    return 0;
  };

  for (;;) {
    const int c = read_byte(reader);
    int code = 0;
    if (c < 0) {
      // A last parameter without a line end is taken like the others.
      if ((code = finish()) != 0) return code;
      break;
    }
    if (c == '\t') continue;
    if (c == ' ') {
      code = finish();
    } else if (c == '\n') {
      if (++line_ends > kMaxEmptyLineEnds) return fail(1101);
      code = finish();
    } else {
      if (length == kMaxParameterLength) return fail(1102);
      current[length++] = static_cast<char>(c);
      pending = true;
    }
    if (code != 0) return code;
  }
  if (list.count > kMaxListArgs) return fail(1004);
  return 0;
}

}  // namespace sortlib
