// The status lookup: paints the worked and confirmed cells of the entry's
// entity from the status tables into the main window's grid, highlights the
// entry's band and mode, and marks a newly logged QSO worked in memory.
// DX entities and domestic areas differ only in their table and in which
// labels the lookup writes.
#pragma once
#include <string_view>

#include "core/session_state.h"
#include "core/vocabulary.h"
#include "status/status_grid.h"
#include "confirm/status_tables.h"

namespace confirm {

// DX: lblCode and lblEntity too; domestic: the name only.
void ShowStatus(vocab::EntityKind kind, SessionState& state, status::MainView& view);
// Marks the cell of the last lookup (status_row, status_band, status_mode)
// worked when it was blank, while append_pending is "1"; then sets it "0".
void MarkWorked(vocab::EntityKind kind, SessionState& state);
// The same for the cell of a stored contact: the row of its entity code,
// band index and mode index.
void MarkWorked(vocab::EntityKind kind, SessionState& state, std::string_view code, int band, int mode);

inline void ShowDxStatus(SessionState& state, status::MainView& view) {
  ShowStatus(vocab::EntityKind::kDx, state, view);
}
inline void ShowJaStatus(SessionState& state, status::MainView& view) {
  ShowStatus(vocab::EntityKind::kJa, state, view);
}
inline void MarkDxWorked(SessionState& state) { MarkWorked(vocab::EntityKind::kDx, state); }
inline void MarkJaWorked(SessionState& state) { MarkWorked(vocab::EntityKind::kJa, state); }

}  // namespace confirm
