// The head of a key prefix: its first bytes as big-endian machine words
// (zero-padded), so that comparing two heads word by word orders them as
// the record comparison orders those bytes. The run sort and the merge
// compare heads first and look at the bytes only beyond them.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace sortlib {

inline constexpr int kHeadWords = 3;
inline constexpr int kHeadBytes = kHeadWords * 8;

struct KeyHead {
  uint64_t word[kHeadWords];
};

// The head of a key prefix of `prefix` bytes.
inline KeyHead load_head(const unsigned char* key, int prefix) {
  unsigned char bytes[kHeadBytes] = {};
  std::memcpy(bytes, key, static_cast<size_t>(prefix < kHeadBytes ? prefix : kHeadBytes));
  KeyHead h;
  for (int w = 0; w < kHeadWords; ++w) {
    uint64_t word;
    std::memcpy(&word, bytes + 8 * w, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    h.word[w] = word;
  }
  return h;
}

// The head's bytes again, in key order.
inline void store_head(const KeyHead& h, unsigned char* bytes) {
  for (int w = 0; w < kHeadWords; ++w) {
    uint64_t word = h.word[w];
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(bytes + 8 * w, &word, 8);
  }
}

// Orders two heads as the record comparison orders their bytes. Written
// without branches: equal leading words are common (many lines share a call
// sign), and a mispredicted jump costs more than the word comparisons.
inline int compare_heads(const KeyHead& a, const KeyHead& b) {
  int c = 0;
  for (int w = kHeadWords - 1; w >= 0; --w) {
    const int d = (a.word[w] > b.word[w]) - (a.word[w] < b.word[w]);
    c = d != 0 ? d : c;
  }
  return c;
}

}  // namespace sortlib
