// The two ways the command-line reports print rows of fields: as CSV lines,
// a field quoted only when it must be, and as a table for reading, its
// columns aligned by their width on the screen.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace confirm {

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end; else as it is.
inline std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

template <std::size_t N>
using TextRow = std::array<std::string, N>;

// The rows as CSV lines, in order.
template <std::size_t N>
std::vector<std::string> CsvLines(const std::vector<TextRow<N>>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const TextRow<N>& row : rows) {
    std::string line;
    for (std::size_t f = 0; f < N; ++f) line += (f ? "," : "") + CsvField(row[f]);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The rows as a table: each column as wide as its widest field, two blanks
// between columns, no blanks at a line's end.
template <std::size_t N>
std::vector<std::string> AlignedLines(const std::vector<TextRow<N>>& rows) {
  std::array<std::size_t, N> widths{};
  for (const TextRow<N>& row : rows)
    for (std::size_t f = 0; f < N; ++f) widths[f] = std::max(widths[f], sjis::DisplayWidth(row[f]));
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const TextRow<N>& row : rows) {
    std::string line;
    for (std::size_t f = 0; f < N; ++f) {
      line += (f ? "  " : "") + row[f];
      line.append(widths[f] - sjis::DisplayWidth(row[f]), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace confirm
