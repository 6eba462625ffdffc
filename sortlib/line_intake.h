// What happens to one line read from the input: its checks, the extraction
// and exclusion conditions, and the key record built from it.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "sortlib/job.h"

namespace sortlib {

inline constexpr int kKeep = 0;
inline constexpr int kDrop = -1;

// Checks the line (length bytes, already known to be at most 1,024) and
// applies the conditions. Returns kKeep, kDrop or a failure code with its
// message written. `number` is the line number, from 1.
int check_line(const unsigned char* line, int length, long long number);

// Writes the key record of a kept line: the key bytes in key-table order,
// then the sequence field when it is on, then a zero byte. `fill` replaces
// the key bytes by the skip fill; `number` is the line number, from 1.
void build_key_record(const unsigned char* line, unsigned char* record, bool fill, long long number);

// Compares n bytes as unsigned values, like memcmp; eight at a time, read
// so that the first byte is the most significant. Sorting spends most of its
// time here.
inline int compare_bytes(const unsigned char* a, const unsigned char* b, int n) {
  for (; n >= 8; a += 8, b += 8, n -= 8) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) {
      if constexpr (std::endian::native == std::endian::little) {
        x = __builtin_bswap64(x);
        y = __builtin_bswap64(y);
      }
      return x < y ? -1 : 1;
    }
  }
  for (; n > 0; ++a, ++b, --n)
    if (*a != *b) return *a < *b ? -1 : 1;
  return 0;
}

// Orders two records that both begin with a key prefix: negative when `a`
// goes first.
inline int compare_records(const unsigned char* a, const unsigned char* b) {
  if (!job.per_key_order) {
    const int c = compare_bytes(a, b, job.key_prefix_length());
    return job.order < 0 ? -c : c;
  }
  for (int i = 0; i < job.key_count; ++i) {
    const Key& k = job.keys[i];
    const int c = compare_bytes(a + k.start, b + k.start, k.length);
    if (c != 0) return k.order < 0 ? -c : c;
  }
  // The sequence key compares ascending, so /F keeps input order here too.
  if (job.sequence) return compare_bytes(a + job.total_key_length, b + job.total_key_length, kSequenceLength);
  return 0;
}

}  // namespace sortlib
