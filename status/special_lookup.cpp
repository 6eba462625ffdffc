#include "special_lookup.h"

#include <algorithm>

#include "status_lookup.h"
#include "worked_key_paint.h"

namespace status {

void PaintMainGrid(const std::vector<std::string>& worked_keys, SessionState& state, MainView& main) {
  PaintWorkedKeys(worked_keys, main.grid);
  confirm::HighlightBandMode(state, main.grid);
}

void PaintCallGrid(const std::vector<std::string>& worked_keys, SessionState& state, CallView& call,
                   MainView& main) {
  PaintWorkedKeys(worked_keys, call.grid);
  confirm::HighlightBandMode(state, main.grid);
}

bool AddDxSpecial(SpecialTables& tables, std::string_view call, std::string_view code, std::string_view prefix,
                  std::string_view name) {
  if (tables.dx.size() >= kSpecialCapacity) return false;
  tables.dx.push_back({std::string(vocab::Trim(call)), std::string(vocab::Trim(code)),
                       std::string(vocab::Trim(prefix)), std::string(vocab::Trim(name))});
  return true;
}

bool AddJaSpecial(SpecialTables& tables, std::string_view call) {
  if (tables.ja.size() >= kSpecialCapacity) return false;
  tables.ja.emplace_back(vocab::Trim(call));
  return true;
}

void SpecialLookup(SpecialKind kind, const ScanLink& link, SessionState& state, const SpecialTables& tables,
                   MainView& main, CallView& call) {
  const ScanResult scan = ScanCall(link, state, state.cur_call);
  PaintMainGrid(scan.worked_keys, state, main);

  const std::string_view wanted = vocab::Trim(state.cur_call);
  if (kind == SpecialKind::kDx) {
    auto entry = std::find_if(tables.dx.begin(), tables.dx.end(),
                              [&](const DxSpecial& e) { return vocab::Trim(e.call) == wanted; });
    if (entry == tables.dx.end()) return;
    call.lblCall = entry->call;
    call.lblCode = entry->code;
    call.lblEntity = entry->prefix;
    call.lblEntityname = entry->name;
  } else {
    auto entry = std::find_if(tables.ja.begin(), tables.ja.end(),
                              [&](const std::string& c) { return vocab::Trim(c) == wanted; });
    if (entry == tables.ja.end()) return;
    call.lblCall = *entry;
  }
  PaintCallGrid(scan.worked_keys, state, call, main);
}

}  // namespace status
