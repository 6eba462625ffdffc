// What a form may ask of its owner, the application object, in three narrow
// interfaces: the other windows (WindowNavigation), the few services a form
// uses (FormServices), and the build over the program's settings and status
// tables (BuildServices, for the builder and the main window only). A form
// opens another only through here, so no form knows another's type, nor the
// application object.
#pragma once
#include <windows.h>

#include <string>

#include "confirm/build_context.h"
#include "confirm/contacts.h"
#include "core/file_system.h"
#include "core/logbook_session.h"
#include "core/vocabulary.h"

class WindowNavigation {
 public:
  // The progress window (read_master) around a build.
  virtual void OpenProgressWindow() = 0;
  virtual void CloseProgressWindow() = 0;

  virtual void OpenBuilderWindow() = 0;  // DX_cfm
  virtual void OpenMainWindow() = 0;     // Tovaro
  virtual HWND MainWindowHandle() const = 0;  // null while it is not open

  // The call-sign window (Call_QSOs). Open shows it; Close stores its
  // position when it exists, and a later open reads the special tables again.
  virtual void OpenCallQsosWindow() = 0;
  virtual void CloseCallQsosWindow() = 0;
  virtual bool CallQsosWindowOpen() const = 0;

  // The special call-sign table editor of `kind` (frmSet_DX, frmSet_JA),
  // non-modal, or brought forward when it is open.
  virtual void OpenSetTableEditor(vocab::EntityKind kind) = 0;
  // Tovaro ends: every open editor writes its table and closes. False when
  // one cannot write and the operator keeps it open: nothing else ends.
  virtual bool CloseSetTableEditors() = 0;

  // The list display window (frmDisp) on `path`; ShowFresh closes a viewer
  // already open first, so a file written anew is never shown as it was.
  virtual void OpenDispWindow(const std::string& path) = 0;
  virtual void ShowFreshInDispWindow(const std::string& path) = 0;

  // The contacts window on the contacts behind the queried cells, read from
  // the snapshot by the rule the build marks the cells with.
  virtual void OpenContactsWindow(const confirm::ContactQuery& query) = 0;

  // The summary window (集計) on the current entry's band, made afresh from
  // the status tables, or brought forward when it is open.
  virtual void OpenSummaryWindow() = 0;

 protected:
  ~WindowNavigation() = default;
};

class FormServices {
 public:
  // The logbook library with its work areas, bound at the first call.
  virtual host::LogbookSession Logbook() = 0;
  // Every file operation of the forms.
  virtual const core::FileSystem& Files() = 0;

 protected:
  ~FormServices() = default;
};

class BuildServices : public FormServices {
 public:
  // BuildConfirmationLists over the program's state; whether it succeeded (a
  // failure has told the user itself).
  virtual bool RunConfirmationBuild() = 0;
  // A build's context over the program's settings, paths and status tables.
  virtual confirm::BuildContext ProgramContext() = 0;

 protected:
  ~BuildServices() = default;
};
