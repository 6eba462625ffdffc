// Shift-JIS text by character: marks and names may hold double-byte
// characters, whose second byte can be any of 0x40..0xFC, so counting,
// cutting and comparing keep those pairs whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace confirm {

// The n-th character (1-based); empty when the text has fewer characters.
std::string_view CharAt(std::string_view text, int n);

// True when `set` holds `ch` as one of its characters.
bool ContainsChar(std::string_view set, std::string_view ch);

// The text cut or blank-padded to exactly `width` bytes. A double-byte
// character that would straddle the cut is left out and its place padded.
std::string FitBytes(std::string_view text, std::size_t width);

}  // namespace confirm
