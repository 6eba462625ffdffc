// The contacts window: the contacts behind a cell of a status grid.
//
// The contacts window lists the contacts of the snapshot behind the queried
// cells (one entity or area, or one call, on a band and a mode group) with
// date, time, call, frequency, mode, QSL marks and whether each counts and is
// confirmed, decided by the rule the build marks the cells with
// (confirm/contacts.h). It is sized to its rows within the screen; a read
// that fails says why in the window. The application object owns it and
// opens it for WindowNavigation::OpenContactsWindow.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/forms/contacts_form_ids.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/report_list.h"
#include "app/wingui/window.h"
#include "confirm/contacts.h"
#include "confirm/status_tables.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"

namespace forms {

class ContactsForm : public wingui::Window {
 public:
  ContactsForm(WindowNavigation& windows, FormServices& services, const core::Settings& settings,
               const core::SnapshotPaths& paths, const confirm::StatusTables& tables,
               const vocab::ModeGroups& modes);

  // Reads the queried contacts and shows them, in the open window or a new
  // one beside the main window.
  void Open(const confirm::ContactQuery& query);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDpiChanged() override;

 private:
  bool Load();
  void Read(const confirm::ContactQuery& query);
  const char* TextOf(int row, int column) const;
  void FitToRows();
  void PlaceControls();

  WindowNavigation& windows_;
  FormServices& services_;
  const core::Settings& settings_;
  const core::SnapshotPaths& paths_;
  const confirm::StatusTables& tables_;
  const vocab::ModeGroups& modes_;

  std::vector<confirm::Contact> contacts_;
  wingui::Font font_;
  wingui::ReportList list_;
  wingui::Label count_;
};

}  // namespace forms
