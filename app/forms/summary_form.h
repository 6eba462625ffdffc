// 集計: the summary window.
//
// The summary window: how many DX entities and JA areas are worked and
// confirmed on each band, in every mode or one mode group chosen in the
// window, and for the band chosen (first the current entry's) what is still
// needed there: new (not worked) and to confirm (worked, not confirmed, with
// the calls worked, so the operator knows whose QSL to chase). A double-click
// or Enter on a line opens the contacts behind it; the export button writes
// both lists as CSV beside Tovaro (confirm/needed_calls.h).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/window.h"
#include "confirm/contacts.h"
#include "confirm/needed_calls.h"
#include "confirm/status_tables.h"
#include "core/link_state.h"

namespace forms {

class SummaryForm : public wingui::Window {
 public:
  // `contacts`: where the contacts behind the cells are read (the snapshot,
  // with the build's skip marks and mode groups), asked at each listing.
  SummaryForm(WindowNavigation& windows, FormServices& services, const std::string& app_dir,
              const confirm::StatusTables& tables, const hostlink::LinkState& link_state,
              std::function<confirm::ContactSource()> contacts);

  // Opens the window on the current entry's band (every band without one),
  // or brings it forward on that band; either way its lists are made afresh
  // from the status tables as they are now, worked marks of this run included.
  void Open();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const wingui::Layout& layout);
  void SetEvents();
  int Band() const;
  int Mode() const;
  void ShowAll();
  void ShowCounts();
  void ShowNeeded();
  void OpenContacts(const wingui::ListBox& list, const std::vector<const confirm::NeededEntry*>& lines);
  void Export();
  void Close();

  WindowNavigation& windows_;
  FormServices& services_;
  const std::string& app_dir_;
  const confirm::StatusTables& tables_;
  const hostlink::LinkState& link_state_;
  std::function<confirm::ContactSource()> contacts_;

  // The tables as they were when the lists were made: the entries point
  // into this copy, which a build replacing the program's tables leaves alone.
  confirm::StatusTables shown_;
  std::vector<confirm::NeededEntry> entries_;
  std::vector<const confirm::NeededEntry*> new_lines_, to_confirm_lines_;  // by list index

  wingui::Font font_;  // fixed-pitch: the headings line up with the lines below them
  wingui::Label lblMode_, lblBand_, lblCounts_, lblCountHeadings_, lblNew_, lblNewHeadings_, lblToConfirm_,
      lblToConfirmHeadings_, lblStatus_;
  wingui::ComboBox cboMode_, cboBand_;
  wingui::Button cmdExport_;
  wingui::ListBox lstCounts_, lstNew_, lstToConfirm_;
};

}  // namespace forms
