// The list display window (frmDisp) apart from its window: its design sizes,
// its caption and the lines it shows.
#pragma once
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tables {

// The list box at the top left corner, and the largest the window may grow
// (outer size), in twips.
inline constexpr int kDispListWidth = 11775;
inline constexpr int kDispListHeight = 7080;
inline constexpr int kDispMaxWidth = 11865;
inline constexpr int kDispMaxHeight = 8145;

// The file's full path followed by four blanks.
std::string DispCaption(const std::string& path);

// The file's lines as they stand, without their line ends (CR LF or LF); a
// last line without a line end counts. An empty or missing file has none.
std::vector<std::string> ReadDisplayLines(const core::FileSystem& files, const std::string& path);

}  // namespace tables
