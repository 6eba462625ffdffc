// rankel: joins its arguments with single blanks into a command line, runs
// the sort engine on it and prints the message (as UTF-8) and the result
// code. Exits 0 when the result is 0.
#include <cstdio>
#include <string>
#include <vector>

#include "sortlib/rankel.h"
#include "tools/rankel/sjis_to_utf8.h"

int main(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  std::vector<char> command(line.begin(), line.end());
  command.push_back('\0');
  char message[kRankelMessageSize] = {};
  const int32_t result = rankel(command.data(), message);
  if (message[0] != '\0') std::printf("%s\n", sjis_to_utf8(message).c_str());
  std::printf("result: %d\n", static_cast<int>(result));
  return result == 0 ? 0 : 1;
}
