// Call_QSOs: the call-sign window.
//
// The call-sign window (Call_QSOs): labels for the call sign and its entity,
// its own status grid, and the list of the special call signs to choose from.
// It draws the call-sign model the link's effects keep (app/link_effects.h),
// special call-sign tables included, and raises the operator's choice there.
#pragma once
#include <windows.h>

#include "app/app_windows.h"
#include "app/link_effects.h"
#include "app/status_form_layout.h"
#include "app/wingui/controls.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/window.h"
#include "app/forms/call_qsos_form_ids.h"
#include "core/snapshot_paths.h"

namespace forms {

class CallQsosForm : public wingui::Window {
 public:
  CallQsosForm(WindowNavigation& windows, LinkEffects& effects, const core::SnapshotPaths& paths);

  // Shows the window, making it first when it does not exist.
  void Open();
  // Closes the window when it exists, storing its position.
  void Close();
  // Whether the operator has it on the screen.
  bool IsOpen() const { return handle() && IsWindowVisible(handle()); }
  // The window catches up with its model (only a change reaches a control).
  void Refresh();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDestroyed() override;

 private:
  // Creates the window hidden; false when it cannot be made.
  bool Load();
  void CreateControls(const wingui::Layout& layout);
  void FillList();
  void EnableSearch();
  bool MenuEnabled(int id) const;
  void ShowList(bool show);
  void List1_Click();
  void mnuSet_Click(vocab::EntityKind kind);
  void SetCommands();
  bool OpenContactsOfCell(int row, int col);
  wingui::Label& label(call_qsos_form::ControlId id) { return labels_[id - call_qsos_form::kLabel1]; }

  WindowNavigation& windows_;
  LinkEffects& effects_;
  const core::SnapshotPaths& paths_;

  bool shown_ = false;  // shown at least once since it was made
  StatusFormFonts fonts_;
  wingui::Label labels_[7];
  wingui::StatusGridControl MSFlexGrid1_;
  wingui::ListBox List1_;
};

}  // namespace forms
