// The white space of INI lines as the private-profile functions skip it.
// None of these bytes can be the second byte of a character, so trimming
// from the end needs no walk from the start.
#pragma once
#include <string_view>

namespace core {

constexpr bool IsIniSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

constexpr std::string_view TrimIniSpaceLeft(std::string_view text) {
  while (!text.empty() && IsIniSpace(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view TrimIniSpace(std::string_view text) {
  text = TrimIniSpaceLeft(text);
  while (!text.empty() && IsIniSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace core
