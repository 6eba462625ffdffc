// DX_cfm: the builder.
//
// The builder window (the DX_cfm form): the logbook database to read, the QSL
// skip marks, the automatic start of the logbook, and the build of the status
// files by hand. Its decisions are confirm/builder.h's; this form lays out
// the controls, copies the form onto them and hands over to the main window.
#pragma once
#include <windows.h>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/toolbar.h"
#include "app/wingui/window.h"
#include "confirm/builder.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"

namespace forms {

class DxCfmForm : public wingui::Window {
 public:
  DxCfmForm(WindowNavigation& windows, BuildServices& build, core::Settings& settings, core::SnapshotPaths& paths);

  void Open();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const wingui::Layout& layout);
  void ShowForm();
  void Repaint();
  void ReadMarkBoxes();
  void ShowColours();
  wingui::Label& label(int id);

  void Open_Click();
  void Start_Click();
  void END_2();
  void Check1_Click();
  void GoBack();
  void HandOverToMainWindow(bool database_chosen, bool chosen_unbuilt);

  WindowNavigation& windows_;
  BuildServices& build_;
  core::Settings& settings_;
  core::SnapshotPaths& paths_;

  confirm::BuilderForm form_;
  wingui::Font gothic_;
  wingui::ImageList icons_;
  wingui::Toolbar Toolbar1_;
  wingui::Tooltips tips_;
  wingui::Label labels_[10];
  wingui::TextBox marks_[3];
  wingui::CheckBox Check2_, Check1_;
};

}  // namespace forms
