// The logbook link's effects, owned once by the application object: what a
// reply of the logbook changes (the entry shown, the status looked up, a
// stored contact marked, a special call looked up, the record count) it
// writes into the models the application owns, and then asks the windows to
// render them. The main window and the call-sign window only draw these
// models and raise commands; the special call-sign tables live here, loaded
// at their first use, whether or not a window is on the screen.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "confirm/status_tables.h"
#include "core/file_system.h"
#include "core/link_seams.h"
#include "core/link_state.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "status/call_scan.h"
#include "status/lookup_state.h"
#include "status/special_lookup.h"
#include "status/status_grid.h"

// What the effects ask of the windows that draw their models: each, when it
// exists, catches up with its model; the main window is posted the link's
// catch-up message (nothing while it is closed). The owner fills them in; the
// effects know no window.
struct LinkWindows {
  std::function<void()> repaint_main;
  std::function<void()> repaint_call;
  std::function<void()> post_catch_up;
};

// What the main window shows: the lookups' view and the entry's mode, band
// and the log's record count (Label2); the verdict on the entry and the
// progress line (confirm/verdict.h, confirm/progress.h).
struct MainWindowModel {
  status::MainView view;
  std::string lblMode, lblBand, Label2;
  std::string lblVerdict, lblProgress;
};

class LinkEffects final : public hostlink::LinkScreen {
 public:
  // The logbook's libraries are bound only when a call is first scanned:
  // `logbook` is asked then.
  LinkEffects(LinkWindows windows, std::function<host::LogbookSession()> logbook, const core::FileSystem& files,
              const core::Settings& settings, const core::SnapshotPaths& paths, confirm::StatusTables& tables, status::LookupState& lookup,
              const hostlink::LinkState& link_state, const vocab::ModeGroups& modes);

  // hostlink::LinkScreen
  void ShowEntry(std::string_view code, std::string_view mode, std::string_view band) override;
  void ClearEntry() override;
  void ResetGrids() override;
  void ShowStatus(vocab::EntityKind kind, const hostlink::Entry& entry) override;
  void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry) override;
  void MarkWorked(const hostlink::StoredQso& qso) override;
  void ShowAppendFailure(std::string_view snapshot) override;
  void ShowRecordCount(std::string_view count) override { main_.Label2 = count; }
  void Refresh() override;
  void PostCatchUp() override { windows_.post_catch_up(); }

  // ---- The main window
  const MainWindowModel& Main() const { return main_; }
  // A main window opened afresh: nothing of an entry or a count seen by a
  // window before it, and a grid of labels only.
  void StartMainWindow();

  // ---- The call-sign window
  const status::CallView& Call() const { return call_; }
  const status::SpecialTables& SpecialTables() const { return special_; }
  // The call-sign window opens: the tables are read when they are not yet,
  // and a special call already typed shows at once, not only at the entry's
  // next change.
  void OpenCallView();
  // The operator chose entry `index` of the window's list.
  void ChooseSpecialCall(std::size_t index);
  // The call-sign window closed: a later use reads the tables again, so edits
  // made meanwhile show, and its view starts empty.
  void CloseCallView();

 private:
  // Reads the special tables and empties the call-sign view when the tables
  // are not loaded; true when it did.
  bool LoadCallView();
  status::ScanSource Source();
  // The verdict on the slot of the entry last looked up, and the progress
  // line, from the status tables as they are now.
  void Judge();
  void CountProgress();

  LinkWindows windows_;
  std::function<host::LogbookSession()> logbook_;
  const core::FileSystem& files_;
  const core::Settings& settings_;
  const core::SnapshotPaths& paths_;
  confirm::StatusTables& tables_;
  status::LookupState& lookup_;
  const hostlink::LinkState& link_state_;
  const vocab::ModeGroups& modes_;

  MainWindowModel main_;
  // Where the lookup found the entry being typed: its table, row, band and
  // mode; no row while no entry is shown.
  struct Slot {
    vocab::EntityKind kind = vocab::EntityKind::kDx;
    int row = 0, band = vocab::kNone, mode = vocab::kNone;
  } slot_;
  bool progress_stale_ = false;  // a stored contact was marked since the progress line was counted
  status::CallView call_;
  status::SpecialTables special_;
  bool special_loaded_ = false;
};
