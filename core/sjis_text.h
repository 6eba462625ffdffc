// Byte-level text helpers for the ANSI code page (Shift-JIS).
//
// The second byte of a double-byte character may equal an ASCII byte such as
// the backslash (ソ is 83 5C), so every search for an ASCII byte steps over
// whole characters.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length in bytes of the character that starts at byte `at` (1 or 2).
inline std::size_t CharLength(std::string_view text, std::size_t at) {
  return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

inline constexpr std::size_t kNoPos = std::string_view::npos;

// First and last position of an ASCII byte that stands as a character of its own.
std::size_t FindChar(std::string_view text, char c, std::size_t from = 0);
std::size_t FindLastChar(std::string_view text, char c);
// First position of `needle` starting on a character boundary.
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from = 0);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool EndsWithChar(std::string_view text, char c);

// Equality that folds the ASCII letters only; double-byte characters compare exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The longest prefix of at most `max_bytes` bytes that does not cut a character.
std::string_view CutBytes(std::string_view text, std::size_t max_bytes);

// Blanks only (the settings' "trimmed"), and the white space of INI lines.
std::string_view TrimBlanks(std::string_view text);
bool IsBlank(std::string_view text);
bool IsIniSpace(char c);
std::string_view TrimIniSpace(std::string_view text);
std::string_view TrimIniSpaceLeft(std::string_view text);

}  // namespace core
