// Call_QSOs: the call-sign window.
//
// The call-sign window (Call_QSOs): labels for the call sign and its entity,
// its own status grid, and the list of the special call signs to choose from.
// It keeps the special call-sign tables the entry watcher looks calls up in,
// and loads them the first time it is shown or used, hidden or not.
#pragma once
#include <windows.h>

#include "app/app_windows.h"
#include "app/status_form_layout.h"
#include "app/wingui/controls.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/window.h"
#include "app/forms/call_qsos_form_ids.h"
#include "core/link_state.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "status/call_scan.h"
#include "status/lookup_state.h"
#include "status/special_lookup.h"

class CallQsosForm : public Window {
 public:
  CallQsosForm(AppWindows& app, const core::Settings& settings, const core::SnapshotPaths& paths,
               status::LookupState& lookup, const hostlink::LinkState& link_state);

  // Creates the window hidden with its tables; false when it cannot be made.
  bool Load();
  // Shows the window, loading it first when it is not loaded.
  void Open();
  // Closes the window when it exists, storing its position.
  void Close();
  // Whether the operator has it on the screen (loaded hidden is not open).
  bool IsOpen() const { return handle() && IsWindowVisible(handle()); }
  // The entry watcher's side: each loads the window hidden first.
  void Reset();
  void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry);
  void Refresh();

  status::CallView view;
  status::SpecialTables tables;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDestroyed() override;

 private:
  status::ScanSource Source();
  void CreateControls(const Layout& layout);
  void FillList();
  void EnableSearch();
  bool MenuEnabled(int id) const;
  void ShowList(bool show);
  void List1_Click();
  void mnuSet_Click(vocab::EntityKind kind);
  void SetCommands();
  Label& label(call_qsos_form::ControlId id) { return labels_[id - call_qsos_form::kLabel1]; }

  AppWindows& app_;
  const core::Settings& settings_;
  const core::SnapshotPaths& paths_;
  status::LookupState& lookup_;
  const hostlink::LinkState& link_state_;

  bool shown_ = false;  // shown at least once since it was loaded
  StatusFormFonts fonts_;
  Label labels_[7];
  StatusGridControl MSFlexGrid1_;
  ListBox List1_;
};
