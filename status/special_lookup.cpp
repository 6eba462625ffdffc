/*
 * Fills the main and call-sign grids from a call's scanned QSOs and matches the call against the
 * special DX and domestic tables to fill the call-sign window's labels. Each lookup stores the
 * entry in the LookupState before painting, and the highlight is handed that same LookupState. The
 * window's list is the DX table followed by the domestic table, and ChooseSpecialCall relies on
 * that order to map an index back to its DX entry.
 */
#include "status/special_lookup.h"

#include <algorithm>

#include "core/vocabulary.h"
#include "status/band_mode_highlight.h"
#include "status/worked_key_paint.h"
#include "text/sjis.h"

namespace status {

void PaintMainGrid(const WorkedKeys& worked_keys, LookupState& lookup, MainView& main) {
  PaintWorkedKeys(worked_keys, main.grid);
  HighlightBandMode(lookup, main.grid);
}

void PaintCallGrid(const WorkedKeys& worked_keys, LookupState& lookup, CallView& call,
                   MainView& main) {
  PaintWorkedKeys(worked_keys, call.grid);
  HighlightBandMode(lookup, main.grid);
}

bool AddDxSpecial(SpecialTables& tables, std::string_view call, std::string_view code, std::string_view prefix,
                  std::string_view name) {
  if (tables.dx.size() >= kSpecialCapacity) return false;
  tables.dx.push_back({std::string(sjis::TrimBlanks(call)), std::string(sjis::TrimBlanks(code)),
                       std::string(sjis::TrimBlanks(prefix)), std::string(sjis::TrimBlanks(name))});
  return true;
}

bool AddJaSpecial(SpecialTables& tables, std::string_view call) {
  if (tables.ja.size() >= kSpecialCapacity) return false;
  tables.ja.emplace_back(sjis::TrimBlanks(call));
  return true;
}

namespace {

// Shows cur_call's entry of the special table of `kind` on the call-sign
// window with the scanned QSOs; false when the call is not in that table.
bool ShowSpecialEntry(vocab::EntityKind kind, const ScanResult& scan, LookupState& lookup, const SpecialTables& tables,
                      MainView& main, CallView& call) {
  // Both sides are trimmed before comparing, so padding on either side does not stop a match.
  const std::string_view wanted = sjis::TrimBlanks(lookup.entry.call);
  if (kind == vocab::EntityKind::kDx) {
    auto entry = std::find_if(tables.dx.begin(), tables.dx.end(),
                              [&](const DxSpecial& e) { return sjis::TrimBlanks(e.call) == wanted; });
    if (entry == tables.dx.end()) return false;
    // The view is reset only after a match, so a miss leaves the window as it was. The reset wipes
    // the previous call's QSOs before the new ones are painted.
    ResetCallView(call);
    call.lblCall = entry->call;
    call.lblCode = entry->code;
    call.lblEntity = entry->prefix;
    call.lblEntityname = entry->name;
  } else {
    auto entry = std::find_if(tables.ja.begin(), tables.ja.end(),
                              [&](const std::string& c) { return sjis::TrimBlanks(c) == wanted; });
    if (entry == tables.ja.end()) return false;
    ResetCallView(call);
    call.lblCall = *entry;
  }
  PaintCallGrid(scan.worked_keys, lookup, call, main);
  return true;
}

}  // namespace

void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry, const ScanSource& source,
                   LookupState& lookup, const SpecialTables& tables, MainView& main, CallView& call) {
  lookup.entry = entry;
  const ScanResult scan = ScanCall(source, entry.call);
  PaintMainGrid(scan.worked_keys, lookup, main);
  // A false result, meaning the call is not in the table, is ignored: the main grid is already
  // painted and the call-sign window is left untouched.
  ShowSpecialEntry(kind, scan, lookup, tables, main, call);
}

void ShowCurrentSpecialCall(const hostlink::Entry& entry, const ScanSource& source, LookupState& lookup,
                            const SpecialTables& tables, MainView& main, CallView& call) {
  // A blank call returns before anything is stored, so the lookup keeps its previous entry. Unlike
  // SpecialLookup, this path does not repaint the main grid.
  if (sjis::IsBlank(entry.call)) return;
  lookup.entry = entry;
  const vocab::EntityKind kind = vocab::EntityKindOf(entry.code);
  const ScanResult scan = ScanCall(source, entry.call);
  ShowSpecialEntry(kind, scan, lookup, tables, main, call);
}

void ResetCallView(CallView& call) {
  ResetStatusGrid(call.grid);
  call.lblCall.clear();
  call.lblCode.clear();
  call.lblEntity.clear();
  call.lblEntityname.clear();
}

std::vector<std::string> SpecialCallList(const SpecialTables& tables) {
  std::vector<std::string> calls;
  for (const DxSpecial& entry : tables.dx) calls.push_back(entry.call);
  calls.insert(calls.end(), tables.ja.begin(), tables.ja.end());
  return calls;
}

void ChooseSpecialCall(std::size_t index, const ScanSource& source, LookupState& lookup,
                       const SpecialTables& tables, MainView& main, CallView& call) {
  const std::vector<std::string> calls = SpecialCallList(tables);
  if (index >= calls.size()) return;
  lookup.entry.call = calls[index];
  // Filled only when empty, so a chosen call keeps the entry's band and mode and otherwise falls
  // back to 14 MHz CW.
  if (lookup.entry.band_mhz.empty()) lookup.entry.band_mhz = kDefaultBandMhz;
  if (lookup.entry.mode.empty()) lookup.entry.mode = kDefaultMode;
  ResetCallView(call);
  const ScanResult scan = ScanCall(source, calls[index]);
  PaintCallGrid(scan.worked_keys, lookup, call, main);
  // Shows the scan's call key, the trimmed call padded to six characters, not the list text.
  call.lblCall = scan.call_key;
  // Indexes below the DX table's size are DX entries because the list puts that table first.
  // Domestic entries keep the three entity labels empty from the reset.
  if (index < tables.dx.size()) {
    call.lblCode = tables.dx[index].code;
    call.lblEntity = tables.dx[index].prefix;
    call.lblEntityname = tables.dx[index].name;
  }
}

}  // namespace status
