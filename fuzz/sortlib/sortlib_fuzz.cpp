// Fuzzes the sort engine. The first byte picks what the rest is:
//   0: a command line, cut and checked option by option (no file is touched)
//   1: a parameter file
//   2: a line of options, then an input file that is sorted for real, in a
//      private scratch folder
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sortlib/command_line.h"
#include "sortlib/job.h"
#include "sortlib/result_messages.h"
#include "sortlib/options.h"
#include "sortlib/rankel.h"
#include "sortlib/text_file.h"

namespace {

char message[kRankelMessageSize];

void check_message() {
  if (std::memchr(message, '\0', sizeof message) == nullptr) std::abort();
}

void fuzz_command(const uint8_t* data, size_t size) {
  std::vector<char> line(data, data + size);
  line.push_back('\0');
  char* args[sortlib::kMaxCommandArgs];
  const int count = sortlib::split_command_line(line.data(), args, sortlib::kMaxCommandArgs);
  sortlib::job = sortlib::Job{};
  sortlib::set_message_target(message);
  int code = 0;
  for (int i = 0; i < count && i < sortlib::kMaxCommandArgs && code == 0; ++i) {
    const bool option = args[i][0] == '/' || args[i][0] == '-';
    if (option && args[i][1] == '@') continue;
    code = option ? sortlib::apply_option(args[i]) : sortlib::take_file_name(args[i]);
  }
  if (code == 0) sortlib::finish_command();
  sortlib::set_message_target(nullptr);
  check_message();
}

void fuzz_parameter_file(const uint8_t* data, size_t size) {
  sortlib::TextReader reader;
  sortlib::reader_open_memory(reader, data, size);
  sortlib::ArgList list;
  sortlib::set_message_target(message);
  sortlib::clear_parameter_store();
  sortlib::read_parameter_file(reader, list);
  sortlib::set_message_target(nullptr);
  check_message();
}

std::string scratch;

void fuzz_sort(const uint8_t* data, size_t size) {
  const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
  if (end == nullptr) return;
  std::string options;
  // Options only: no parameter files, prefixes, appending or file names.
  std::string token;
  auto take = [&] {
    if (token.size() >= 2 && (token[0] == '/' || token[0] == '-')) {
      const char letter = static_cast<char>(token[1] & ~0x20);
      if (token[1] != '@' && letter != 'T' && letter != 'A') options += token + ' ';
    }
    token.clear();
  };
  for (const uint8_t* p = data; p < end; ++p) {
    if (*p == ' ' || *p == '\'' || *p == '\0') {
      take();
    } else {
      token += static_cast<char>(*p);
    }
  }
  take();
  const std::string input = scratch + "in.csv";
  if (FILE* f = std::fopen(input.c_str(), "wb")) {
    std::fwrite(end + 1, 1, size - static_cast<size_t>(end + 1 - data), f);
    std::fclose(f);
  }
  std::string command = options + input + " " + scratch + "out.csv /T" + scratch;
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  rankel(line.data(), message);
  check_message();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/rankel_fuzz_XXXXXX";
  if (mkdtemp(dir) == nullptr) std::abort();
  // Relative to the current folder: a name beginning with '/' is an option.
  if (chdir(dir) != 0) std::abort();
  scratch = "./";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 8192) return 0;
  switch (data[0] % 3) {
    case 0:
      fuzz_command(data + 1, size - 1);
      break;
    case 1:
      fuzz_parameter_file(data + 1, size - 1);
      break;
    default:
      fuzz_sort(data + 1, size - 1);
      break;
  }
  return 0;
}
