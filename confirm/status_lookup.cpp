/*
 * Links the status tables to the main view. ShowStatus finds the entry's row by trimmed code,
 * paints that row's worked and confirmed cells into the grid, highlights the band and mode, and
 * keeps the row number in the lookup state. MarkWorked and MarkStoredQso set blank cells to worked
 * in memory; MarkStoredQso goes through CountQso, so it marks only the cells a build would count.
 */
#include "confirm/status_lookup.h"

#include <string>

#include "core/vocabulary.h"
#include "status/band_mode_highlight.h"
#include "text/sjis.h"

namespace confirm {

int FindRow(const StatusTable& table, std::string_view code) {
  std::string_view wanted = sjis::TrimBlanks(code);
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    if (sjis::TrimBlanks(table.rows[i].code) == wanted) return static_cast<int>(i + 1);
  return 0;
}

namespace {

using vocab::kNone;

void PaintRow(const EntityRow& row, status::StatusGrid& grid) {
  for (int band = 1; band <= kSavedBands; ++band) {
    for (int mode = 1; mode <= kTableModes; ++mode) {
      char cell = row.Cell(band, mode);
      // A cell that is not worked keeps its reset look; a worked cell shows its mode's column
      // label, colored by its status.
      if (cell != kWorkedCell && cell != kConfirmedCell) continue;
      status::GridCell& shown = grid.At(band, mode);
      shown.text = vocab::ModeColumnLabel(mode);
      shown.fore = cell == kConfirmedCell ? status::kConfirmedText : status::kWorkedText;
    }
  }
}

// Whether band and mode name a cell of the table and the row is one of its
// rows: the table may have been rebuilt since the lookup, and the highlight
// may never have run.
bool Inside(const StatusTable& table, int row_number, int band, int mode) {
  return row_number >= 1 && static_cast<std::size_t>(row_number) <= table.rows.size() && band >= 1 &&
         band <= kTableBands && mode >= 1 && mode <= kTableModes;
}

// A blank cell becomes worked; a worked or confirmed one stays.
void MarkCell(StatusTable& table, int row_number, int band, int mode) {
  if (!Inside(table, row_number, band, mode)) return;
  char& cell = table.rows[row_number - 1].Cell(band, mode);
  if (cell == kNotWorked) cell = kWorkedCell;
}

}  // namespace

void ShowStatus(vocab::EntityKind kind, const hostlink::Entry& entry, const StatusTables& tables,
                status::LookupState& lookup, status::MainView& view) {
  lookup.entry = entry;
  // The grid and name labels are cleared first, so a code with no row shows nothing from the
  // previous entry.
  status::ResetStatusGrid(view.grid);
  view.lblEntity.clear();
  view.lblEntityname.clear();
  const StatusTable& table = tables.Of(kind);
  lookup.status_row = FindRow(table, entry.code);
  if (lookup.status_row != 0) {
    const EntityRow& row = table.rows[lookup.status_row - 1];
    if (kind == vocab::EntityKind::kDx) {  // domestic areas show their name only
      view.lblCode = row.code;
      view.lblEntity = row.prefix;
    }
    view.lblEntityname = row.name;
    PaintRow(row, view.grid);
  }
  view.grid.row = 0;
  view.grid.col = 0;
  status::HighlightBandMode(lookup, view.grid);
}

void MarkWorked(vocab::EntityKind kind, StatusTables& tables, std::string_view code, int band, int mode) {
  // A contact without a known band or mode marks nothing.
  if (band == kNone || mode == kNone) return;
  StatusTable& table = tables.Of(kind);
  // An unknown code gives row 0, and MarkCell's range check then drops it.
  MarkCell(table, FindRow(table, code), band, mode);
}

void MarkStoredQso(StatusTables& tables, const FieldTexts& qso, const vocab::SkipMarks& skip,
                   const vocab::ModeGroups& modes) {
  ExportScratch scratch;
  // A fresh scratch built from the current mode groups maps modes the way a build does.
  scratch.modes = vocab::ModeMemo(modes);
  CountedQso counted;
  // A contact the build would leave out marks nothing.
  if (!CountQso(qso, skip, scratch, counted)) return;
  // One contact may count for both a DX entity and a domestic area; each is marked in its own
  // table.
  if (!counted.dx.empty()) MarkWorked(vocab::EntityKind::kDx, tables, counted.dx, counted.band, counted.mode);
  if (!counted.ja.empty()) MarkWorked(vocab::EntityKind::kJa, tables, counted.ja, counted.band, counted.mode);
}

}  // namespace confirm
