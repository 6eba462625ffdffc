/*
 * Searches, compares, cuts and trims Shift-JIS byte strings by walking them one whole character at
 * a time with CharLength. An ASCII byte that is really the second half of a double-byte character
 * is therefore never matched, split or folded. Positions passed in and returned are byte offsets
 * on character boundaries, with kNoPos for not found.
 */
#include "sjis_text.h"

namespace core {

// Example: for the bytes 83 5C 5C (ソ then a backslash) and c '\', the walk visits 0 and 2 and
// returns 2, not 1. from must lie on a character boundary.
std::size_t FindChar(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i))
    if (text[i] == c) return i;
  return kNoPos;
}

std::size_t FindLastChar(std::string_view text, char c) {
  // The walk runs over the whole text and keeps the last hit, because a backward scan cannot tell
  // a trail byte from a character.
  std::size_t found = kNoPos;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
    if (text[i] == c) found = i;
  return found;
}

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from) {
  // An empty needle matches at from itself, as long as from is not past the end.
  if (needle.empty()) return from <= text.size() ? from : kNoPos;
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i))
    if (text.substr(i, needle.size()) == needle) return i;
  return kNoPos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  // The search resumes after each replaced match, so inserted text is never searched again; an
  // empty from skips the loop and returns the text unchanged. Example: "a.hdb.hdb" with ".hdb" to
  // ".dx0" gives "a.dx0.dx0".
  for (std::size_t hit; !from.empty() && (hit = FindText(text, from, at)) != kNoPos;
       at = hit + from.size()) {
    out.append(text.substr(at, hit - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

bool EndsWithChar(std::string_view text, char c) {
  // Going through FindLastChar means a final trail byte equal to c does not count: a text ending
  // in ソ (83 5C) does not end with a backslash.
  return !text.empty() && FindLastChar(text, c) == text.size() - 1;
}

namespace {
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    // Character lengths come from a alone; since the sizes are equal, b[i] and the two-byte slice
    // of b stay in range.
    std::size_t n = CharLength(a, i);
    if (n == 2) {
      if (a.substr(i, 2) != b.substr(i, 2)) return false;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
    i += n;
  }
  return true;
}

// Example: "aソ" (3 bytes) with max_bytes 2 stops before ソ and gives "a"; max_bytes 0 gives an
// empty view.
std::string_view CutBytes(std::string_view text, std::size_t max_bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t n = CharLength(text, end);
    if (end + n > max_bytes) break;
    end += n;
  }
  return text.substr(0, end);
}

// Only the space byte counts, unlike TrimIniSpace; the result is a view into the caller's text and
// lives only as long as that text.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// The bytes an INI line treats as white space: the C white-space set plus 0x1A.
bool IsIniSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

std::string_view TrimIniSpaceLeft(std::string_view text) {
  while (!text.empty() && IsIniSpace(text.front())) text.remove_prefix(1);
  return text;
}

// No byte of the white-space set can be the second byte of a character, so
// trimming from the end needs no walk from the start.
std::string_view TrimIniSpace(std::string_view text) {
  text = TrimIniSpaceLeft(text);
  while (!text.empty() && IsIniSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace core
