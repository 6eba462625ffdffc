#include "confirm/needed.h"

#include <algorithm>
#include <array>

#include "confirm/contacts.h"
#include "confirm/summary.h"
#include "text/sjis.h"

namespace confirm {
namespace {

using Line = std::array<std::string, 5>;

Line LineOf(const NeededRow& needed) {
  const bool dx = needed.kind->has_prefix;
  return {dx ? "DX" : "JA", std::string(sjis::TrimBlanks(needed.row->code)),
          dx ? std::string(sjis::TrimBlanks(needed.row->prefix)) : std::string(),
          std::string(sjis::TrimBlanks(needed.row->name)), needed.need == Need::kNew ? "new" : "unconfirmed"};
}

constexpr Line kHeader = {"kind", "code", "prefix", "name", "need"};

}  // namespace

std::vector<NeededRow> NeededRows(const ListKind& kind, const StatusTable& table, int band, int mode) {
  std::vector<NeededRow> needed;
  for (const EntityRow& row : table.rows) {
    const Tally t = RowTally(row, band, mode);
    if (!t.confirmed) needed.push_back({&kind, &row, t.worked ? Need::kUnconfirmed : Need::kNew});
  }
  return needed;
}

std::vector<std::string> NeededCsvLines(const std::vector<NeededRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 1);
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    const Line line = i == 0 ? kHeader : LineOf(rows[i - 1]);
    std::string text;
    for (std::size_t f = 0; f < line.size(); ++f) text += (f ? "," : "") + CsvField(line[f]);
    lines.push_back(std::move(text));
  }
  return lines;
}

std::vector<std::string> NeededTableLines(const std::vector<NeededRow>& rows) {
  std::vector<Line> table{kHeader};
  for (const NeededRow& row : rows) table.push_back(LineOf(row));
  std::array<std::size_t, 5> widths{};
  for (const Line& line : table)
    for (std::size_t f = 0; f < line.size(); ++f) widths[f] = std::max(widths[f], sjis::DisplayWidth(line[f]));
  std::vector<std::string> lines;
  for (const Line& line : table) {
    std::string text;
    for (std::size_t f = 0; f < line.size(); ++f) {
      text += (f ? "  " : "") + line[f];
      if (f + 1 < line.size()) text.append(widths[f] - sjis::DisplayWidth(line[f]), ' ');
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace confirm
