/*
 * Turns the rows of a status table not confirmed on a band and mode into needed rows, and lays
 * them out as CSV or aligned lines under one five-field header. NeededRows picks each row's need
 * from RowTally; NeededFields gives the fields both layouts share.
 */
#include "confirm/needed.h"

#include "confirm/summary.h"
#include "confirm/text_table.h"
#include "text/sjis.h"

namespace confirm {
namespace {

using Line = TextRow<5>;

constexpr Line kHeader = {"kind", "code", "prefix", "name", "need"};

// The header is the first line, and the reserve counts it.
std::vector<Line> WithHeader(const std::vector<NeededRow>& rows) {
  std::vector<Line> lines{kHeader};
  lines.reserve(rows.size() + 1);
  for (const NeededRow& row : rows) lines.push_back(NeededFields(row));
  return lines;
}

}  // namespace

// has_prefix alone decides the kind: true gives DX and a prefix, false gives JA and an empty
// prefix.
TextRow<5> NeededFields(const NeededRow& needed) {
  const bool dx = needed.kind->has_prefix;
  return {dx ? "DX" : "JA", std::string(sjis::TrimBlanks(needed.row->code)),
          dx ? std::string(sjis::TrimBlanks(needed.row->prefix)) : std::string(),
          std::string(sjis::TrimBlanks(needed.row->name)), needed.need == Need::kNew ? "new" : "unconfirmed"};
}

// The rows point into `table` and `kind`, so the table must stay in place while the list is used.
// A row with any worked cell is unconfirmed; otherwise it is new.
std::vector<NeededRow> NeededRows(const ListKind& kind, const StatusTable& table, int band, int mode) {
  std::vector<NeededRow> needed;
  for (const EntityRow& row : table.rows) {
    const Tally t = RowTally(row, band, mode);
    if (!t.confirmed) needed.push_back({&kind, &row, t.worked ? Need::kUnconfirmed : Need::kNew});
  }
  return needed;
}

std::vector<std::string> NeededCsvLines(const std::vector<NeededRow>& rows) { return CsvLines(WithHeader(rows)); }

std::vector<std::string> NeededTableLines(const std::vector<NeededRow>& rows) { return AlignedLines(WithHeader(rows)); }

}  // namespace confirm
