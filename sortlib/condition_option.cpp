// The extraction and exclusion options: "/i" or "/o" followed by groups
// "(position:length,text)", read character by character. In the text the
// blank substitute character (/B, given earlier) stands for a blank.
#include "sortlib/result_messages.h"
#include "sortlib/options.h"
#include "text/sjis.h"

namespace sortlib {
namespace {

// Offsets from the kind's base code (1110 or 1120) and conversion base
// (1130 or 1140).
enum : int {
  kSyntax = 0,
  kNumbersAtEnd = 1,
  kColon = 2,
  kComma = 3,
  kTooMany = 4,
  kTarget = 5,
  kTextTooLong = 6,
  kFifthDigit = 7,
  kNonDigit = 8,
};
enum : int { kPositionZero = 0, kLengthZero = 1, kTextLength = 2 };

struct ConditionParse {
  int phase = 0;  // as for keys: 0, 1 position digits, 2 after ':', 3 length digits
  bool in_length = false;
  int digits = 0;
  int text_state = 0;  // 0 before the comma, 1 right after it, 2 in the text
  bool in_group = false;
  bool group_seen = false;
  bool trail_next = false;  // the next text byte ends a double-byte character
  Condition current;
};

int convert_conditions(const ConditionList& list, int base) {
  for (int i = 0; i < list.count; ++i) {
    const Condition& c = list.items[i];
    if (c.position == 0) return fail(base + kPositionZero);
    if (c.length == 0) return fail(base + kLengthZero);
    if (c.text_length != c.length) return fail(base + kTextLength);
  }
  return 0;
}

}  // namespace

int parse_condition_option(const char* arg, ConditionKind kind) {
  const bool extract = kind == ConditionKind::kExtract;
  ConditionList& list = extract ? job.extract : job.exclude;
  const int base = extract ? 1110 : 1120;
  const int conversion_base = extract ? 1130 : 1140;
  // A later option of the same kind replaces the whole list.
  list.count = 0;
  ConditionParse p;
  for (const char* c = arg + 2;; ++c) {
    switch (*c) {
      case '\0':
        if (!p.group_seen || p.in_group) return fail(base + kSyntax);
        if (p.phase != 0) return fail(base + kNumbersAtEnd);
        return convert_conditions(list, conversion_base);
      case '(':
        p.in_group = p.group_seen = true;
        break;
      case ')':
        if (p.phase != 0 || !p.in_group || p.current.text_length == 0) return fail(base + kTarget);
        if (list.count == kMaxConditions) return fail(base + kTooMany, {kMaxConditions});
        list.items[list.count++] = p.current;
        p = ConditionParse{};
        p.group_seen = true;
        break;
      case ',':
        if (p.phase != 3) return fail(base + kComma);
        p.text_state = 1;
        p.phase = 0;
        p.in_length = false;
        p.current.text_length = 0;
        break;
      case ':':
        if (p.phase != 1) return fail(base + kColon);
        p.in_length = true;
        p.phase = 2;
        p.digits = 0;
        break;
      default: {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (p.text_state != 0) {
          p.text_state = 2;
          if (p.current.text_length == kMaxConditionText) return fail(base + kTextTooLong, {kMaxConditionText});
          // Only the character itself stands for a blank, not the second
          // byte of a double-byte character that happens to equal it.
          const bool is_char = !p.trail_next;
          p.trail_next = is_char && sjis::IsLeadByte(byte);
          const bool blank = is_char && static_cast<int>(byte) == job.blank_substitute;
          p.current.text[p.current.text_length++] = blank ? ' ' : static_cast<char>(byte);
          p.current.text[p.current.text_length] = '\0';
          break;
        }
        if (!p.in_group || byte < '0' || byte > '9') return fail(base + kNonDigit);
        if (++p.digits > 4) return fail(base + kFifthDigit);
        int& field = p.in_length ? p.current.length : p.current.position;
        field = field * 10 + (byte - '0');
        if (p.phase == 0) p.phase = 1;
        if (p.phase == 2) p.phase = 3;
        break;
      }
    }
  }
}

}  // namespace sortlib
