// In-place most-significant-byte-first radix sort (American flag sort).
#include "sortlib/head_radix.h"

#include <utility>

namespace sortlib {
namespace {

constexpr int kInsertionLimit = 32;

// Byte `d` of a record's key prefix, counted from 0.
unsigned head_byte(const Record& r, int d) {
  // d >> 3 picks the word and 56 - 8 * (d & 7) the shift: d = 9 reads word 1 shifted by 48, its
  // second-highest byte.
  return static_cast<unsigned>(r.head.word[d >> 3] >> (56 - 8 * (d & 7))) & 0xFFu;
}

void insertion_sort(Record* a, int n, bool descending) {
  for (int i = 1; i < n; ++i) {
    const Record r = a[i];
    int j = i;
    for (; j > 0; --j) {
      const int c = descending ? compare_heads(r.head, a[j - 1].head) : compare_heads(a[j - 1].head, r.head);
      if (c <= 0) break;
      a[j] = a[j - 1];
    }
    a[j] = r;
  }
}

void sort_from(Record* a, int n, int depth, int bytes, bool descending) {
  // XOR with 0xFF turns the byte order around, so a descending sort still walks the buckets
  // upward: byte 0x00 lands in bucket 255.
  const unsigned flip = descending ? 0xFFu : 0u;
  for (;;) {
    if (n <= kInsertionLimit) {
      insertion_sort(a, n, descending);
      return;
    }
    // Once every head byte is used, a large group of equal heads stays as it is.
    if (depth >= bytes) return;
    int count[256] = {};
    for (int i = 0; i < n; ++i) ++count[head_byte(a[i], depth) ^ flip];
    // A byte that every record shares sorts nothing: on to the next.
    if (count[head_byte(a[0], depth) ^ flip] == n) {
      ++depth;
      continue;
    }
    int next[256], end[256];
    // Prefix sums give each bucket its range: next[b] is its first free slot, end[b] is one past
    // its last.
    for (int b = 0, at = 0; b < 256; ++b) {
      next[b] = at;
      at += count[b];
      end[b] = at;
    }
    for (int b = 0; b < 256; ++b) {
      // Each swap drops the record in hand into the next free slot of its own bucket and picks up
      // the one that was there, until a record for bucket b comes back.
      while (next[b] < end[b]) {
        Record r = a[next[b]];
        unsigned c = head_byte(r, depth) ^ flip;
        while (static_cast<int>(c) != b) {
          std::swap(r, a[next[c]++]);
          c = head_byte(r, depth) ^ flip;
        }
        a[next[b]++] = r;
      }
    }
    // Only buckets holding two or more records are sorted further, one byte deeper.
    for (int b = 0, at = 0; b < 256; at += count[b], ++b)
      if (count[b] > 1) sort_from(a + at, count[b], depth + 1, bytes, descending);
    return;
  }
}

}  // namespace

void radix_sort_heads(Record* records, int n, int bytes, bool descending) {
  sort_from(records, n, 0, bytes, descending);
}

}  // namespace sortlib
