// 集計: the summary window.
//
// The summary window draws its model (SummaryView, app/award_views.h): how
// many DX entities and JA areas are worked and confirmed on each band, in
// every mode or one mode group chosen in the window, and for the band chosen
// (first the current entry's) what is still needed there: new (not worked)
// and to confirm (worked, not confirmed, with the calls worked, so the
// operator knows whose QSL to chase). A choice in a combo, the export button
// (both lists as CSV beside Tovaro), and a double-click or Enter on a line
// (the contacts behind it) are commands to its owner (SummaryCommands), which
// owns the model; the window then draws it anew.
#pragma once
#include <windows.h>

#include <string>

#include "app/app_windows.h"
#include "app/award_views.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/window.h"
#include "confirm/needed.h"

namespace forms {

class SummaryForm : public wingui::Window {
 public:
  SummaryForm(WindowNavigation& windows, SummaryCommands& commands, const SummaryView& view,
              const std::string& app_dir);

  // Opens the window, or brings it forward, on the model as it is now.
  void Open();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const wingui::Layout& layout);
  void SetEvents();
  int Band() const;
  int Mode() const;
  void Choose();
  void Render();
  void OpenContacts(const wingui::ListBox& list, confirm::Need need);
  void Export();
  void Close();

  WindowNavigation& windows_;
  SummaryCommands& commands_;
  const SummaryView& view_;
  const std::string& app_dir_;

  wingui::Font font_;  // fixed-pitch: the headings line up with the lines below them
  wingui::Label lblMode_, lblBand_, lblCounts_, lblCountHeadings_, lblNew_, lblNewHeadings_, lblToConfirm_,
      lblToConfirmHeadings_, lblStatus_;
  wingui::ComboBox cboMode_, cboBand_;
  wingui::Button cmdExport_;
  wingui::ListBox lstCounts_, lstNew_, lstToConfirm_;
};

}  // namespace forms
