// Splitting the comma-separated lines of the lists, masters and status files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace confirm {

// Fields of a line separated by commas; a field enclosed in double quotes
// may hold commas and doubled quotes, which are undone. Unquoted fields are
// kept as they stand.
std::vector<std::string> SplitFields(std::string_view line);

// Bytes [pos, pos + len) of the text, as far as it reaches (1-based pos).
std::string_view Column(std::string_view text, std::size_t pos, std::size_t len);

// The text with every control byte (below 0x20: 0x1A ends a text file for
// Windows readers, CR and LF split lines) as a blank; the text itself when it
// holds none, else `room`. Control bytes never occur inside a Shift-JIS
// character.
std::string_view WithoutControlBytes(std::string_view text, std::string& room);
bool HoldsControlByte(std::string_view text);

}  // namespace confirm
