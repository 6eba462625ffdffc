// Shift-JIS helpers: text is bytes in code page 932, where the second byte of
// a double-byte character may look like '@' (0x40) or '\' (0x5C).
#pragma once

namespace sortlib {

inline bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The length to keep of text[0..n) so that it does not end in the first half
// of a double-byte character.
inline int sjis_fit(const char* text, int n) {
  int i = 0;
  while (i < n) {
    const int step = sjis_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + step > n) break;
    i += step;
  }
  return i;
}

}  // namespace sortlib
