#include "confirm/status_lookup.h"

#include <string>

#include "core/vocabulary.h"
#include "status/band_mode_highlight.h"
#include "text/sjis.h"

namespace confirm {
namespace {

using vocab::kNone;

// The first row whose trimmed code equals the trimmed `code`: 1.., 0 for none.
int FindRow(const StatusTable& table, std::string_view code) {
  std::string_view wanted = sjis::TrimBlanks(code);
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    if (sjis::TrimBlanks(table.rows[i].code) == wanted) return static_cast<int>(i + 1);
  return 0;
}

void PaintRow(const EntityRow& row, status::StatusGrid& grid) {
  for (int band = 1; band <= kSavedBands; ++band) {
    for (int mode = 1; mode <= kTableModes; ++mode) {
      char cell = row.Cell(band, mode);
      if (cell != kWorkedCell && cell != kConfirmedCell) continue;
      status::GridCell& shown = grid.At(band, mode);
      shown.text = vocab::ModeColumnLabel(mode);
      shown.fore = cell == kConfirmedCell ? status::kConfirmedText : status::kWorkedText;
    }
  }
}

void RememberEntry(SessionState& state) {
  state.prev_code = state.cur_code;
  state.prev_call = state.cur_call;
  state.prev_band_mhz = state.cur_band_mhz;
  state.prev_mode = state.cur_mode;
  state.prev_band_index = state.cur_band_index;
}

// Marks the cell at row, band and mode worked when it was blank, while an
// append is pending; the append is no longer pending afterwards.
void MarkCell(vocab::EntityKind kind, SessionState& state, int row_number, int band, int mode) {
  if (band == kNone || mode == kNone) return;
  if (state.append_pending != "1" || row_number == 0) return;
  StatusTable& table = StatusTableOf(kind);
  // The table may have been rebuilt since the lookup, and the highlight may
  // never have run; a position outside the table marks nothing.
  bool inside = row_number >= 1 && static_cast<std::size_t>(row_number) <= table.rows.size() && band >= 1 &&
                band <= kTableBands && mode >= 1 && mode <= kTableModes;
  if (inside) {
    char& cell = table.rows[row_number - 1].Cell(band, mode);
    if (cell == kNotWorked) cell = kWorkedCell;
  }
  state.append_pending = "0";
}

}  // namespace

void ShowStatus(vocab::EntityKind kind, SessionState& state, status::MainView& view) {
  status::ResetStatusGrid(view.grid);
  view.lblEntity.clear();
  view.lblEntityname.clear();
  const StatusTable& table = StatusTableOf(kind);
  state.status_row = FindRow(table, state.cur_code);
  if (state.status_row != 0) {
    const EntityRow& row = table.rows[state.status_row - 1];
    if (kind == vocab::EntityKind::kDx) {  // domestic areas show their name only
      view.lblCode = row.code;
      view.lblEntity = row.prefix;
    }
    view.lblEntityname = row.name;
    PaintRow(row, view.grid);
  }
  view.grid.row = 0;
  view.grid.col = 0;
  status::HighlightBandMode(state, view.grid);
  RememberEntry(state);
}

void MarkWorked(vocab::EntityKind kind, SessionState& state) {
  MarkCell(kind, state, state.status_row, state.status_band, state.status_mode);
}

void MarkWorked(vocab::EntityKind kind, SessionState& state, std::string_view code, int band, int mode) {
  MarkCell(kind, state, FindRow(StatusTableOf(kind), code), band, mode);
}

}  // namespace confirm
