// What a form asks of its owner, the application object: the other windows,
// a build over the program's settings and status tables, and the logbook
// library's session. A form opens another only through here, so no form
// knows another's type.
#pragma once
#include <windows.h>

#include <string>

#include "confirm/build_context.h"
#include "core/file_system.h"
#include "core/link_state.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"
#include "core/vocabulary.h"
#include "status/status_grid.h"

class AppWindows {
 public:
  virtual ~AppWindows() = default;

  // The progress window (read_master) around a build.
  virtual void OpenProgressWindow() = 0;
  virtual void CloseProgressWindow() = 0;
  // BuildConfirmationLists over the program's state; whether it succeeded (a
  // failure has told the user itself).
  virtual bool RunConfirmationBuild() = 0;
  // A build's context over the program's settings, paths and status tables.
  virtual confirm::BuildContext ProgramContext() = 0;
  // The logbook library with its work areas, bound at the first call.
  virtual host::LogbookSession Logbook() = 0;
  // Every file operation of the forms.
  virtual const core::FileSystem& Files() = 0;
  // The operator's own mode texts as read at the start, counted in their groups.
  virtual const vocab::ModeGroups& ModeGroups() = 0;

  virtual void OpenBuilderWindow() = 0;  // DX_cfm
  virtual void OpenMainWindow() = 0;     // Tovaro
  virtual HWND MainWindowHandle() const = 0;  // null while it is not open
  // The main window's view, which the call-sign window's choice paints and
  // highlights too, and its repaint from that view.
  virtual status::MainView& MainWindowView() = 0;
  virtual void RefreshMainWindow() = 0;

  // The call-sign window (Call_QSOs). Open shows it, loading it first when it
  // is not loaded; Close stores its position when it exists. The entry
  // watcher's side (Reset, SpecialLookup) loads it hidden when it is not
  // loaded yet, so a special call typed before the window was ever shown
  // still finds its table.
  virtual void OpenCallQsosWindow() = 0;
  virtual void CloseCallQsosWindow() = 0;
  virtual bool CallQsosWindowOpen() const = 0;  // shown, not only loaded hidden
  virtual void ResetCallQsosWindow() = 0;
  virtual void CallQsosSpecialLookup(vocab::EntityKind kind, const hostlink::Entry& entry) = 0;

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
};
