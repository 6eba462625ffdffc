// The contacts window: the contacts behind a cell of a status grid.
//
// The contacts window draws its model (ContactsView, app/award_views.h): the
// contacts of the snapshot behind the queried cells (one entity or area, or
// one call, on a band and a mode group) with date, time, call, frequency,
// mode, QSL marks and whether each counts and is confirmed, and below them
// the count, or why the read failed. It is sized to its rows within the
// screen. The application object owns it and its model: for
// WindowNavigation::OpenContactsWindow it loads the model, then opens this.
#pragma once
#include <windows.h>

#include "app/app_windows.h"
#include "app/award_views.h"
#include "app/forms/contacts_form_ids.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/report_list.h"
#include "app/wingui/window.h"

namespace forms {

class ContactsForm : public wingui::Window {
 public:
  ContactsForm(WindowNavigation& windows, const ContactsView& view);

  // Shows the model as it is now, in the open window or a new one beside the
  // main window.
  void Open();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDpiChanged() override;

 private:
  bool Load();
  void Render();
  const char* TextOf(int row, int column) const;
  void FitToRows();
  void PlaceControls();

  WindowNavigation& windows_;
  const ContactsView& view_;

  wingui::Font font_;
  wingui::ReportList list_;
  wingui::Label count_;
};

}  // namespace forms
