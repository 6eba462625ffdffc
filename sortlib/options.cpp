// Option dispatch: the letter after '/' or '-' (either case) selects the
// option; what follows it belongs to the option.
#include "sortlib/options.h"

#include <cctype>
#include <cstring>

#include "sortlib/result_messages.h"
#include "text/sjis.h"

namespace sortlib {
namespace {

// The decimal number at the start of `text` (digits up to the first
// non-digit); 0 when there is none. Large values stop growing.
long long leading_number(const char* text) {
  long long n = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if (n < 100000000000LL) n = n * 10 + (*text - '0');
  return n;
}

// /M and /X: a size in units of 1024 bytes, 1 to 1024.
int area_size(const char* text, long long& size, int missing_code, int too_big_code) {
  const long long n = leading_number(text);
  if (n == 0) return fail(missing_code);
  if (n > 1024) return fail(too_big_code);
  size = n * 1024;
  return 0;
}

}  // namespace

int apply_option(const char* arg) {
  const char* rest = arg + 2;
  switch (std::toupper(static_cast<unsigned char>(arg[1]))) {
    case 'K':
      job.key_given = true;
      return parse_key_option(arg);
    case 'I':
      job.filters_given = true;
      return parse_condition_option(arg, ConditionKind::kExtract);
    case 'O':
      job.filters_given = true;
      return parse_condition_option(arg, ConditionKind::kExclude);
    case '&':
      job.all_must_match = true;
      return 0;
    case 'B':
      if (std::strlen(arg) != 3) return fail(1011);
      job.blank_substitute = static_cast<unsigned char>(arg[2]);
      return 0;
    case 'R':
      job.order = -1;
      return 0;
    case 'U':
      job.upper = true;
      return 0;
    case 'E':
      job.upper = job.ebcdic = true;
      return 0;
    case 'F':
      job.sequence = true;
      return 0;
    case 'S':
      job.skip = leading_number(rest);
      if (job.skip == 0) return fail(1005);
      job.sequence = true;
      return 0;
    case 'M':
      return area_size(rest, job.file_area_size, 1006, 1007);
    case 'X':
      return area_size(rest, job.key_area_size, 1008, 1009);
    case 'A':
      job.append = true;
      return 0;
    case 'T': {
      const size_t n = std::strlen(rest);
      job.prefix_too_long = n > static_cast<size_t>(kMaxPath);
      if (!job.prefix_too_long) std::memcpy(job.prefix, rest, n + 1);
      return 0;
    }
    case 'N':
      if (rest[0] != '1' && rest[0] != '2') return fail(1010);
      job.display = rest[0] - '0';
      return 0;
    case 'G':
      job.pump = false;
      return 0;
    case 'C':
      job.check_only = true;
      return 0;
    case '?':
      say(kMsgBanner);
      return 115;
    case '@':
      return 0;  // parameter files were read before
    default:
      return fail(1012, {arg});
  }
}

int take_file_name(char* arg) {
  // '@' stands for a blank, except as the first character and except where
  // the byte is the second half of a double-byte character.
  for (char* p = arg; *p != '\0'; ++p) {
    if (sjis::IsLeadByte(static_cast<unsigned char>(*p))) {
      if (p[1] == '\0') break;
      ++p;
      continue;
    }
    if (*p == '@' && p != arg) *p = ' ';
  }
  if (job.file_count == 2) return fail(1013, {arg});
  const size_t n = std::strlen(arg);
  if (n > static_cast<size_t>(kMaxPath)) return fail(1016, {kMaxPath});
  std::memcpy(job.file_count == 0 ? job.input : job.output, arg, n + 1);
  ++job.file_count;
  return 0;
}

int finish_command() {
  if (!job.key_given) return fail(1014);
  if (job.file_count == 0) return fail(1015);
  if (job.file_count == 1) std::memcpy(job.output, job.input, sizeof job.output);
  return 0;
}

}  // namespace sortlib
