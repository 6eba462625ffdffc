// Columns and control bytes of the lines of the lists, masters and status
// files (their fields are split by sjis::SplitFields, text/fields.h).
#pragma once
#include <string>
#include <string_view>

namespace confirm {

// Bytes [pos, pos + len) of the text, as far as it reaches (1-based pos).
std::string_view Column(std::string_view text, std::size_t pos, std::size_t len);

// The text with every control byte (below 0x20: 0x1A ends a text file for
// Windows readers, CR and LF split lines) as a blank; the text itself when it
// holds none, else `room`. Control bytes never occur inside a Shift-JIS
// character.
std::string_view WithoutControlBytes(std::string_view text, std::string& room);
bool HoldsControlByte(std::string_view text);

}  // namespace confirm
