// Tovaro: the main window.
//
// The main window (the Tovaro form): the entry's entity code, mode, band and
// record count, the entity's name, the status grid, and under it the verdict
// on the entry and the progress line. It draws the model the
// link's effects keep up to date (app/link_effects.h) and carries the link's
// timers and receiving procedure; its menu ends Tovaro, starts the logbook
// program and opens the builder.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "app/app_windows.h"
#include "app/host_link_win.h"
#include "app/link_effects.h"
#include "app/status_form_layout.h"
#include "app/wingui/controls.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/window.h"
#include "app/forms/tovaro_form_ids.h"
#include "confirm/status_tables.h"
#include "core/link_state.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"

namespace forms {

class TovaroForm : public wingui::Window {
 public:
  TovaroForm(WindowNavigation& windows, BuildServices& build, hostlink::WindowLink& link,
             const hostlink::LinkState& link_state, LinkEffects& effects, const core::Settings& settings,
             const core::SnapshotPaths& paths, const confirm::StatusTables& tables);

  void Open();
  // The window catches up with its model (only a change reaches a control).
  void Refresh();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const wingui::Layout& layout);
  void CreateStripControls(const wingui::Layout& layout);
  // With no stored place, the window moves clear of the logbook's window
  // once that is shown, unless the operator has moved it meanwhile.
  void FollowLogbookFirstPlace();
  void ShowHamlogItem(bool show);
  void StartLink();
  std::int64_t CountRecords(const std::string& path);
  void SetCommands();
  void CloseMainWindow();
  void mnuEnd_Click();
  void mnuHamlog_Click();
  void mnuDX_cfm_Click();
  bool OpenContactsOfCell(int row, int col);
  wingui::Label& label(tovaro_form::ControlId id) { return labels_[id - tovaro_form::kLabel11]; }  // in id order

  bool status_loaded = false;  // the status tables hold the status files
  // The call-sign window was open when the builder took over: it comes back
  // with the main window.
  bool call_window_returns_ = false;
  bool first_place_pending_ = false;
  RECT shown_at_{};  // where the window was first shown, while its first place is pending

  WindowNavigation& windows_;
  BuildServices& build_;
  hostlink::WindowLink& link_;
  const hostlink::LinkState& link_state_;
  LinkEffects& effects_;
  const core::Settings& settings_;
  const core::SnapshotPaths& paths_;
  const confirm::StatusTables& tables_;

  HMENU menu_ = nullptr;  // owned by the window
  StatusFormFonts fonts_;
  wingui::Font verdict_font_;
  wingui::Label labels_[8];
  wingui::StatusGridControl MSFlexGrid1_;
  wingui::Label lblVerdict_, lblProgress_;
};

}  // namespace forms
