/*
 * Character-wise Shift-JIS helpers: each walks the text with core::CharLength, so double-byte
 * pairs are never split.
 */
#include "sjis.h"

#include "sjis_text.h"

namespace confirm {

std::string_view CharAt(std::string_view text, int n) {
  std::size_t at = 0;
  // i counts characters from 1, so an n of 0 or less never matches and yields empty.
  for (int i = 1; at < text.size(); ++i) {
    std::size_t len = core::CharLength(text, at);
    if (i == n) return text.substr(at, len);
    at += len;
  }
  return {};
}

bool ContainsChar(std::string_view set, std::string_view ch) {
  for (std::size_t at = 0; at < set.size();) {
    std::size_t len = core::CharLength(set, at);
    if (set.substr(at, len) == ch) return true;
    at += len;
  }
  return false;
}

std::string FitBytes(std::string_view text, std::size_t width) {
  std::string out(core::CutBytes(text, width));
  // resize pads with blanks whenever CutBytes returned fewer than width bytes, such as when a
  // straddling pair was dropped.
  out.resize(width, ' ');
  return out;
}

}  // namespace confirm
