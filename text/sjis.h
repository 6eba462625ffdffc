// Shift-JIS text, byte by byte: the one place that knows the encoding.
//
// Text is bytes in code page 932. The byte rules, stated once:
//   - A lead byte (0x81-0x9F, 0xE0-0xFC) starts a double-byte character when
//     the byte after it is a trail byte: 0x40-0x7E or 0x80-0xFC. CR, LF and
//     NUL are never trail bytes, so a line end or a terminator after a lone
//     lead byte stays a character of its own.
//   - Every other byte is a character of its own: ASCII, half-width katakana
//     (0xA1-0xDF), and a lead byte that has no trail byte after it.
//   - A trail byte may equal an ASCII byte: ソ is 83 5C (a backslash), 表 is
//     95 5C, and 0x40 (@) and 0x7C (|) occur too. So every search for an ASCII
//     byte, every cut and every count walks whole characters from the start.
//   - A character takes as many display columns as it has bytes, which is why
//     widths of Japanese names are counted in bytes.
//
// Header-only, so the sort engine and the substitute logbook use the same
// rules without linking anything of Tovaro.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sjis {

constexpr bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
constexpr bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

inline constexpr std::size_t kNoPos = std::string_view::npos;

// Length in bytes (1 or 2) of the character that starts at byte `at`.
constexpr std::size_t CharLength(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[at])) &&
                 IsTrailByte(static_cast<unsigned char>(text[at + 1]))
             ? 2
             : 1;
}

// The n-th character (counted from 1); empty when the text is shorter.
inline std::string_view CharAt(std::string_view text, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t i = 1; at < text.size(); ++i) {
    const std::size_t len = CharLength(text, at);
    if (i == n) return text.substr(at, len);
    at += len;
  }
  return {};
}

// True when `set` holds `ch` as one of its characters.
inline bool ContainsChar(std::string_view set, std::string_view ch) {
  for (std::size_t at = 0; at < set.size();) {
    const std::size_t len = CharLength(set, at);
    if (set.substr(at, len) == ch) return true;
    at += len;
  }
  return false;
}

// First and last position of an ASCII byte that stands as a character of its own.
inline std::size_t FindChar(std::string_view text, char c, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i))
    if (text[i] == c) return i;
  return kNoPos;
}
inline std::size_t FindLastChar(std::string_view text, char c) {
  std::size_t found = kNoPos;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
    if (text[i] == c) found = i;
  return found;
}
inline bool EndsWithChar(std::string_view text, char c) {
  return !text.empty() && FindLastChar(text, c) == text.size() - 1;
}

// First position of `needle` that starts on a character boundary.
inline std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from = 0) {
  if (needle.empty()) return from <= text.size() ? from : kNoPos;
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i))
    if (text.substr(i, needle.size()) == needle) return i;
  return kNoPos;
}

// The parts between separators `c` that stand as characters of their own; a
// text without one is a single part, an empty text one empty part.
inline std::vector<std::string_view> Split(std::string_view text, char c) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = FindChar(text, c, start)) != kNoPos; start = cut + 1)
    parts.push_back(text.substr(start, cut - start));
  parts.push_back(text.substr(start));
  return parts;
}

inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t hit; !from.empty() && (hit = FindText(text, from, at)) != kNoPos; at = hit + from.size()) {
    out.append(text.substr(at, hit - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII letters folded to upper case; double-byte characters stay as they are.
inline std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size();) {
    const std::size_t n = CharLength(out, i);
    if (n == 1) out[i] = UpperAscii(out[i]);
    i += n;
  }
  return out;
}

// Equality that folds the ASCII letters only; double-byte characters compare exactly.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    const std::size_t n = CharLength(a, i);
    if (n == 2 ? a.substr(i, 2) != b.substr(i, 2) : UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    i += n;
  }
  return true;
}

// Ordering that folds the ASCII letters only, as a sorted list box orders its
// entries; double-byte characters compare by their bytes.
inline bool LessNoCase(std::string_view a, std::string_view b) {
  return ToUpperAscii(a) < ToUpperAscii(b);  // std::string compares bytes as unsigned
}

// The longest prefix of at most `max_bytes` bytes that does not cut a character.
inline std::string_view CutBytes(std::string_view text, std::size_t max_bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = CharLength(text, end);
    if (end + n > max_bytes) break;
    end += n;
  }
  return text.substr(0, end);
}

// The text cut to `width` bytes on a character boundary, then blank-padded to
// exactly `width`.
inline std::string FitBytes(std::string_view text, std::size_t width) {
  std::string out(CutBytes(text, width));
  out.resize(width, ' ');
  return out;
}

// Display columns: one per byte.
constexpr std::size_t DisplayWidth(std::string_view text) { return text.size(); }

// Blanks (and, for the second, tabs) at both ends. Neither can be a trail
// byte, so trimming the end needs no walk from the start.
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
// Blanks at the end only: what a field's characters mean by position stays.
constexpr std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
constexpr std::string_view TrimBlanksAndTabs(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}
constexpr bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

}  // namespace sjis
