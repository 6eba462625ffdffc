// The call sign's own QSOs on top of the entity status: the painters of the
// main and the call-sign window, and the lookup of the special call-sign
// tables that fills the call-sign window.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "status/call_scan.h"
#include "core/vocabulary.h"
#include "status/lookup_state.h"
#include "status/status_grid.h"

namespace status {

// Paints into the main grid, then highlights the current band and mode again.
void PaintMainGrid(const WorkedKeys& worked_keys, LookupState& lookup, MainView& main);
// Paints into the call-sign window's grid; the highlight it re-applies is the
// main window's.
void PaintCallGrid(const WorkedKeys& worked_keys, LookupState& lookup, CallView& call,
                   MainView& main);

inline constexpr std::size_t kSpecialCapacity = 101;

struct DxSpecial {
  std::string call, code, prefix, name;
};

// The special call-sign tables, kept by the call-sign window.
struct SpecialTables {
  std::vector<DxSpecial> dx;
  std::vector<std::string> ja;
};

// Store one entry trimmed; false (and nothing stored) when the table is full.
bool AddDxSpecial(SpecialTables& tables, std::string_view call, std::string_view code, std::string_view prefix,
                  std::string_view name);
bool AddJaSpecial(SpecialTables& tables, std::string_view call);

// Scans the call of `entry` and paints the main grid; when the call is in
// the special table of `kind`, shows that entry on the call-sign window and
// paints its grid afresh: a special call typed over another must not show
// the other's QSOs. The entry becomes the one the grids show.
void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry, const ScanSource& source,
                   LookupState& lookup, const SpecialTables& tables, MainView& main, CallView& call);

// The call-sign window loaded afresh while `entry` is typed: when its call
// is in the special table its entity code's kind selects, the window shows
// that entry at once, as the lookup did when the entry changed.
void ShowCurrentSpecialCall(const hostlink::Entry& entry, const ScanSource& source, LookupState& lookup,
                            const SpecialTables& tables, MainView& main, CallView& call);

// ---- The call-sign window

// Reset: the grid to its labels, the four labels empty.
void ResetCallView(CallView& call);

// The window's list: the DX table's call signs, then the domestic table's.
std::vector<std::string> SpecialCallList(const SpecialTables& tables);

// The band and mode the highlight falls back to when no entry has set them.
inline constexpr const char* kDefaultBandMhz = "14";
inline constexpr const char* kDefaultMode = "CW";

// The operator chose entry `index` of SpecialCallList: it becomes the call
// the grids show, its QSOs are painted into the call-sign grid, and the
// labels show its call key and, for a DX entry, its entity.
void ChooseSpecialCall(std::size_t index, const ScanSource& source, LookupState& lookup,
                       const SpecialTables& tables, MainView& main, CallView& call);

}  // namespace status
