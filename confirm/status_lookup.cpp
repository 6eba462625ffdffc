#include "status_lookup.h"

#include <string>

#include "vocabulary.h"

namespace confirm {
namespace {

using vocab::kNone;

constexpr const char* kBandNg = "Band NG";
constexpr const char* kModeNg = "Mode NG";
constexpr const char* kBandModeNg = "B , M NG";

// The first row whose trimmed code equals the trimmed `code`: 1.., 0 for none.
int FindRow(const StatusTable& table, std::string_view code) {
  std::string_view wanted = vocab::Trim(code);
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    if (vocab::Trim(table.rows[i].code) == wanted) return static_cast<int>(i + 1);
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

void MarkCorner(status::StatusGrid& grid, const char* text, status::Rgb back) {
  grid.At(0, 0).text = text;
  grid.At(0, 0).back = back;
}

// The mode groups by their names only: a mode as typed that is no group name
// is not recognised here.
int ModeIndexOfGroupName(std::string_view name) {
  for (int mode = 1; mode <= vocab::kModeCount; ++mode)
    if (name == vocab::ModeGroupName(mode)) return mode;
  return kNone;
}

void RememberEntry(SessionState& state) {
  state.prev_code = state.cur_code;
  state.prev_call = state.cur_call;
  state.prev_band_mhz = state.cur_band_mhz;
  state.prev_mode = state.cur_mode;
  state.prev_band_index = state.cur_band_index;
}

}  // namespace

const LookupKind kDxLookup{&DxStatusTable, true};
const LookupKind kJaLookup{&JaStatusTable, false};

void ShowStatus(const LookupKind& kind, SessionState& state, status::MainView& view) {
  status::ResetStatusGrid(view.grid);
  view.lblEntity.clear();
  view.lblEntityname.clear();
  const StatusTable& table = kind.table();
  state.status_row = FindRow(table, state.cur_code);
  if (state.status_row != 0) {
    const EntityRow& row = table.rows[state.status_row - 1];
    if (kind.shows_code_and_prefix) {
      view.lblCode = row.code;
      view.lblEntity = row.prefix;
    }
    view.lblEntityname = row.name;
    PaintRow(row, view.grid);
  }
  view.grid.row = 0;
  view.grid.col = 0;
  HighlightBandMode(state, view.grid);
  RememberEntry(state);
}

void HighlightBandMode(SessionState& state, status::StatusGrid& grid) {
  state.status_band = vocab::BandIndexOf(vocab::NumericValue(state.cur_band_mhz));
  state.cur_band_index = std::to_string(state.status_band);
  if (state.status_band <= vocab::kGridBandCount)
    grid.At(state.status_band, 0).back = status::kHighlightBack;
  else if (state.status_band == kNone)
    MarkCorner(grid, kBandNg, status::kBandNgBack);

  for (int mode = 1; mode <= 3; ++mode) grid.At(0, mode).back = status::kPlainHeaderBack;

  state.status_mode = ModeIndexOfGroupName(state.cur_mode);
  if (state.status_mode != kNone)
    grid.At(0, state.status_mode).back = status::kHighlightBack;
  else
    MarkCorner(grid, kModeNg, status::kModeNgBack);

  if (state.status_band == kNone && state.status_mode == kNone)
    MarkCorner(grid, kBandModeNg, status::kBandModeNgBack);
}

void MarkWorked(const LookupKind& kind, SessionState& state) {
  if (state.status_band == kNone || state.status_mode == kNone) return;
  if (state.append_pending != "1" || state.status_row == 0) return;
  StatusTable& table = kind.table();
  // The table may have been rebuilt since the lookup, and the highlight may
  // never have run; a position outside the table marks nothing.
  bool inside = state.status_row >= 1 && static_cast<std::size_t>(state.status_row) <= table.rows.size() &&
                state.status_band >= 1 && state.status_band <= kTableBands && state.status_mode >= 1 &&
                state.status_mode <= kTableModes;
  if (inside) {
    char& cell = table.rows[state.status_row - 1].Cell(state.status_band, state.status_mode);
    if (cell == kNotWorked) cell = kWorkedCell;
  }
  state.append_pending = "0";
}

}  // namespace confirm
