/*
 * Cuts 1-based byte columns out of list lines and blanks control bytes, giving back a view of the
 * input unless a change needs a copy in the caller's room.
 */
#include "confirm/fields.h"

#include <algorithm>

namespace confirm {

std::string_view Column(std::string_view text, std::size_t pos, std::size_t len) {
  // Position 0 or past the end gives an empty view; a column running past the end is cut short,
  // e.g. pos 5, len 4 on a 6-byte text gives bytes 5 and 6.
  if (pos == 0 || pos > text.size()) return {};
  return text.substr(pos - 1, len);
}

namespace {
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20; }
}  // namespace

bool HoldsControlByte(std::string_view text) { return std::any_of(text.begin(), text.end(), IsControlByte); }

std::string_view WithoutControlBytes(std::string_view text, std::string& room) {
  if (!HoldsControlByte(text)) return text;
  room.assign(text);
  std::replace_if(room.begin(), room.end(), IsControlByte, ' ');
  return room;
}

}  // namespace confirm
