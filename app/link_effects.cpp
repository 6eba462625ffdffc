/*
 * Keeps the main window's model and the call-sign view in step with what the link reports, then
 * asks the windows to redraw through the LinkWindows callbacks. ShowStatus records the slot where
 * the lookup found the entry, and Judge turns that slot into the verdict text. MarkWorked changes
 * the status tables, judges again and marks the progress line stale, so that Refresh counts it
 * once. The special tables are read at first use by LoadCallView and dropped by CloseCallView, so
 * the next use reads them again.
 */
#include "app/link_effects.h"

#include <utility>

#include "confirm/progress.h"
#include "confirm/status_lookup.h"
#include "confirm/verdict.h"
#include "core/message_box.h"
#include "core/messages.h"
#include "tables/special_table.h"

LinkEffects::LinkEffects(LinkWindows windows, std::function<host::LogbookSession()> logbook,
                         const core::FileSystem& files, const core::Settings& settings,
                         const core::SnapshotPaths& paths, confirm::StatusTables& tables,
                         status::LookupState& lookup, const hostlink::LinkState& link_state,
                         const vocab::ModeGroups& modes)
    : windows_(std::move(windows)), logbook_(std::move(logbook)), files_(files), settings_(settings), paths_(paths), tables_(tables),
      lookup_(lookup), link_state_(link_state), modes_(modes) {}

// logbook_ is called each time a source is built, so a logbook session is only asked for when a
// scan needs one.
status::ScanSource LinkEffects::Source() { return {logbook_(), paths_, settings_, modes_}; }

void LinkEffects::ShowEntry(std::string_view code, std::string_view mode, std::string_view band) {
  main_.view.lblCode = code;
  main_.lblMode = mode;
  main_.lblBand = band;
}

void LinkEffects::ClearEntry() {
  main_.view.lblCode.clear();
  main_.lblMode.clear();
  main_.lblBand.clear();
  main_.view.lblEntity.clear();
  main_.view.lblEntityname.clear();
  // The default slot has row 0 and no band or mode, so the verdict no longer describes the entry
  // shown before.
  slot_ = {};
  Judge();
}

void LinkEffects::StartMainWindow() {
  ClearEntry();
  main_.Label2.clear();
  status::ResetStatusGrid(main_.view.grid);
  CountProgress();
  // The line was just counted, so the next Refresh does not count it again.
  progress_stale_ = false;
}

void LinkEffects::ResetGrids() {
  status::ResetStatusGrid(main_.view.grid);
  LoadCallView();
  // This runs even when the tables were already loaded, so the call view is always emptied here.
  status::ResetCallView(call_);
  windows_.repaint_call();
}

void LinkEffects::ShowStatus(vocab::EntityKind kind, const hostlink::Entry& entry) {
  confirm::ShowStatus(kind, entry, tables_, lookup_, main_.view);
  // Read after confirm::ShowStatus, which fills these fields of lookup_.
  slot_ = {kind, lookup_.status_row, lookup_.status_band, lookup_.status_mode};
  Judge();
}

void LinkEffects::SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry) {
  LoadCallView();
  status::SpecialLookup(kind, entry, Source(), lookup_, special_, main_.view, call_);
  windows_.repaint_call();
}

// The skip marks as the settings hold them now: a build counts with these.
void LinkEffects::MarkWorked(const hostlink::StoredQso& qso) {
  confirm::MarkStoredQso(tables_, qso, {settings_.qsl_q_moji, settings_.qsl_s_moji, settings_.qsl_l_moji}, modes_);
  Judge();
  progress_stale_ = true;  // counted once at the next refresh, not once per contact of a catch-up
}

void LinkEffects::Refresh() {
  // std::exchange clears the flag as it tests it. A catch-up that marks 20 contacts therefore
  // counts the progress line once.
  if (std::exchange(progress_stale_, false)) CountProgress();
  windows_.repaint_main();
}

void LinkEffects::Judge() {
  const confirm::Verdict verdict = confirm::EntryVerdict(tables_.Of(slot_.kind), slot_.row, slot_.band, slot_.mode);
  main_.lblVerdict = confirm::VerdictText(verdict);
}

void LinkEffects::CountProgress() { main_.lblProgress = confirm::ProgressLine(tables_); }

void LinkEffects::ShowAppendFailure(std::string_view snapshot) {
  core::ShowMessage(msg::SnapshotAppendFailed(snapshot));
}

bool LinkEffects::LoadCallView() {
  if (special_loaded_) return false;
  status::ResetCallView(call_);
  special_ = tables::LoadSpecialTables(files_, paths_.app_dir);
  special_loaded_ = true;
  return true;
}

void LinkEffects::OpenCallView() {
  // The current special call is shown only when this call loaded the tables; a second call returns
  // early.
  if (!LoadCallView()) return;
  status::ShowCurrentSpecialCall(link_state_.cur, Source(), lookup_, special_, main_.view, call_);
  windows_.repaint_main();
}

void LinkEffects::ChooseSpecialCall(std::size_t index) {
  status::ChooseSpecialCall(index, Source(), lookup_, special_, main_.view, call_);
  windows_.repaint_call();
  windows_.repaint_main();
}

void LinkEffects::CloseCallView() {
  special_ = {};
  call_ = {};
  special_loaded_ = false;
}
