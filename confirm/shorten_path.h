// The display form of a path in a label of fixed width: a path longer than
// the width keeps its beginning and its file name, with "...\" between them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace confirm {

// Lengths are Shift-JIS bytes. A path within `budget` is returned unchanged;
// a longer one becomes its first bytes, "...\" and its last component, at
// most `budget` bytes, never cutting a double-byte character, with every
// blank and ideographic space shown as "_". A last component too long for
// "...\" in front of it keeps its end (the file type shows) behind "...".
std::string ShortenPath(std::string_view path, std::size_t budget);

}  // namespace confirm
