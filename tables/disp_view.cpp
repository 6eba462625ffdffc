/*
 * Gives the display window its caption and its lines, copying each line view into an owned string
 * as confirm::LineReader yields it.
 */
#include "tables/disp_view.h"

#include "confirm/line_io.h"

namespace tables {

std::string DispCaption(const std::string& path) { return path + "    "; }

std::vector<std::string> ReadDisplayLines(const core::FileSystem& files, const std::string& path) {
  std::vector<std::string> lines;
  confirm::LineReader reader(files, path);
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

}  // namespace tables
