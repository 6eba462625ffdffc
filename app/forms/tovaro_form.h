// Tovaro: the main window.
//
// The main window (the Tovaro form): the entry's entity code, mode, band and
// record count, the entity's name and the status grid, kept up to date by the
// link to the logbook window; its menu ends Tovaro, starts the logbook
// program and opens the builder. It is the link's screen.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "app/app_windows.h"
#include "app/host_link_win.h"
#include "app/status_form_layout.h"
#include "app/wingui/controls.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/window.h"
#include "app/forms/tovaro_form_ids.h"
#include "confirm/status_tables.h"
#include "core/link_seams.h"
#include "core/link_state.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "status/lookup_state.h"
#include "status/status_grid.h"

class TovaroForm : public Window, public hostlink::LinkScreen {
 public:
  TovaroForm(AppWindows& app, hostlink::WindowLink& link, const hostlink::LinkState& link_state,
             core::Settings& settings, core::SnapshotPaths& paths, confirm::StatusTables& tables,
             status::LookupState& lookup, const vocab::ModeGroups& modes);

  void Open();

  // What the logbook link shows.
  void ShowEntry(std::string_view code, std::string_view mode, std::string_view band) override;
  void ClearEntry() override;
  void ResetGrids() override;
  void ShowStatus(vocab::EntityKind kind, const hostlink::Entry& entry) override;
  void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry) override;
  void MarkWorked(const hostlink::StoredQso& qso) override;
  void ShowAppendFailure(std::string_view snapshot) override;
  void ShowRecordCount(std::string_view count) override { Label2 = count; }
  void Refresh() override;
  void PostCatchUp() override { hostlink::WindowLink::PostCatchUp(handle()); }

  status::MainView view;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const Layout& layout);
  void ShowHamlogItem(bool show);
  void StartLink();
  std::string CountRecords(const std::string& path);
  void SetCommands();
  void CloseMainWindow();
  void mnuEnd_Click();
  void mnuHamlog_Click();
  void mnuDX_cfm_Click();
  void mnuSummary_Click();
  Label& label(tovaro_form::ControlId id) { return labels_[id - tovaro_form::kLabel11]; }  // in id order

  std::string lblMode, lblBand, Label2;
  bool status_loaded = false;  // the status tables hold the status files
  // The call-sign window was open when the builder took over: it comes back
  // with the main window.
  bool call_window_returns_ = false;

  AppWindows& app_;
  hostlink::WindowLink& link_;
  const hostlink::LinkState& link_state_;
  core::Settings& settings_;
  core::SnapshotPaths& paths_;
  confirm::StatusTables& tables_;
  status::LookupState& lookup_;
  const vocab::ModeGroups& modes_;

  HMENU menu_ = nullptr;  // owned by the window
  StatusFormFonts fonts_;
  Label labels_[8];
  StatusGridControl MSFlexGrid1_;
};
