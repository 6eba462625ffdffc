// Shift-JIS helpers: paths and names may hold double-byte characters whose
// second byte looks like an ASCII "\" or "@", so byte searches step over them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hamlog {

inline bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length of the longest prefix of `text` that fits in `width` bytes without
// splitting a double-byte character.
inline std::size_t fit_width(std::string_view text, std::size_t width) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t step = (is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + step > width) break;
    i += step;
  }
  return i;
}

// The folder part of a path including its final separator ("" when none).
inline std::string folder_of(std::string_view path) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (is_lead_byte(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/' || c == ':') cut = i + 1;
  }
  return std::string(path.substr(0, cut));
}

inline std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace hamlog
