// The key option: "/k" followed by groups "(position:length)" or
// "(position:length,A|D)", read character by character.
#include <cctype>

#include "sortlib/result_messages.h"
#include "sortlib/options.h"

namespace sortlib {
namespace {

// The state of the character walk over one key option, reset by complete_key after each stored
// key.
struct KeyParse {
  int phase = 0;  // 0 nothing yet, 1 position digits, 2 after ':', 3 length digits
  bool in_length = false;
  int digits = 0;
  int position = 0;
  int length = 0;
  bool in_group = false;
  bool group_seen = false;
  int letter = 0;  // 0 none, 1 right after the order comma, 2 after the letter
};

// Stores the key just read; false when the table is full.
bool complete_key(KeyParse& p) {
  if (job.key_count == kMaxKeys) return false;
  Key& k = job.keys[job.key_count++];
  k = Key{};
  k.position = p.position;
  k.length = p.length;
  p.phase = 0;
  p.in_length = false;
  p.digits = 0;
  p.position = p.length = 0;
  return true;
}

// True when the column lies within the span of the earlier key.
bool overlaps(int column, const Key& earlier) { return earlier.position <= column && column <= earlier.end; }

int convert_keys() {
  int total = 0;
  int furthest = 0;
  for (int i = 0; i < job.key_count; ++i) {
    Key& k = job.keys[i];
    // Zero positions and lengths are caught here, only after the whole option has been read.
    if (k.position == 0) return fail(1161);
    if (k.length == 0) return fail(1162);
    // For example, (10:3) gives end 12, and its start is the sum of the lengths of the keys before
    // it.
    k.end = k.position + k.length - 1;
    k.start = total;
    total += k.length;
    if (k.end > furthest) furthest = k.end;
  }
  job.total_key_length = total;
  job.furthest_end = furthest;
  if (total > kMaxKeyLength) return fail(1163, {kMaxKeyLength, total});
  for (int i = 1; i < job.key_count; ++i) {
    for (int e = i - 1; e >= 0; --e) {
      if (overlaps(job.keys[i].position, job.keys[e])) return fail(1164);
      if (overlaps(job.keys[i].end, job.keys[e])) return fail(1165);
    }
  }
  // Half the key area, capped at kMaxRecords: the default 262144 gives 131072, which is cut to
  // 32768.
  const long long limit = job.key_area_size / 2;
  job.run_record_limit = limit > kMaxRecords ? kMaxRecords : static_cast<int>(limit);
  return 0;
}

}  // namespace

int parse_key_option(const char* arg) {
  // A later key option replaces the whole table.
  job.key_count = 0;
  job.per_key_order = false;
  KeyParse p;
  for (const char* c = arg + 2;; ++c) {
    switch (*c) {
      case '\0':
        // The argument must contain a group and must not end inside one; a nonzero phase means
        // digits were read with no key completed.
        if (!p.group_seen || p.in_group) return fail(1150);
        if (p.phase != 0) return fail(1151);
        return convert_keys();
      case '(':
        p.in_group = p.group_seen = true;
        break;
      case ')':
        // Without an order letter, ')' ends the key and needs its length digits; after a letter
        // the key was already stored by the comma.
        if (p.letter == 0) {
          if (p.phase != 3) return fail(1157);
          if (!complete_key(p)) return fail(1156, {kMaxKeys});
        } else {
          if (!job.per_key_order) return fail(1155);
          p.letter = 0;
        }
        p.in_group = false;
        break;
      case ',':
        if (p.phase != 3) return fail(1154);
        p.letter = 1;
        // The comma stores the key at once, so the letter that follows sets the order of
        // job.keys[key_count - 1].
        if (!complete_key(p)) return fail(1153, {kMaxKeys});
        break;
      case ':':
        if (p.phase != 1) return fail(1152);
        p.in_length = true;
        p.phase = 2;
        p.digits = 0;
        break;
      default:
        if (p.letter == 1) {
          p.letter = 2;
          // The letter is read in either case.
          const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
          if (up != 'A' && up != 'D') return fail(1158);
          job.keys[job.key_count - 1].order = up == 'A' ? 1 : -1;
          job.per_key_order = true;
          break;
        }
        // Digits are accepted only inside a group.
        if (!p.in_group || *c < '0' || *c > '9') return fail(1160);
        // Each number takes at most four digits, so a value is at most 9999; digits before ':'
        // build the position and those after it build the length.
        if (++p.digits > 4) return fail(1159);
        (p.in_length ? p.length : p.position) = (p.in_length ? p.length : p.position) * 10 + (*c - '0');
        if (p.phase == 0) p.phase = 1;
        if (p.phase == 2) p.phase = 3;
        break;
    }
  }
}

}  // namespace sortlib
