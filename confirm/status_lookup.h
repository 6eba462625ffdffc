// The status lookup: paints the worked and confirmed cells of the entry's
// entity from the status tables into the main window's grid, highlights the
// entry's band and mode, and marks a newly logged QSO worked in memory.
// DX entities and domestic areas differ only in their table and in which
// labels the lookup writes.
#pragma once
#include <string>
#include <string_view>

#include "confirm/export_log.h"
#include "confirm/status_tables.h"
#include "core/link_state.h"
#include "core/mode_groups.h"
#include "core/vocabulary.h"
#include "status/lookup_state.h"
#include "status/status_grid.h"

namespace confirm {

// The first row whose trimmed code equals the trimmed `code`: 1.., 0 for none.
int FindRow(const StatusTable& table, std::string_view code);

// Looks `entry` up in the table of `kind`, which becomes the entry the
// grids show. DX: lblCode and lblEntity too; domestic: the name only.
void ShowStatus(vocab::EntityKind kind, const hostlink::Entry& entry, const StatusTables& tables,
                status::LookupState& lookup, status::MainView& view);
// Marks the cell of a contact being appended worked when it was blank: the
// row of its entity code, band index and mode index.
void MarkWorked(vocab::EntityKind kind, StatusTables& tables, std::string_view code, int band, int mode);
// A contact the logbook stored (its fields as the library handed them out)
// marks worked, where blank, exactly the cells the next build counts it in
// (CountQso): none when the build leaves it out.
void MarkStoredQso(StatusTables& tables, const FieldTexts& qso, const vocab::SkipMarks& skip,
                   const vocab::ModeGroups& modes);

}  // namespace confirm
