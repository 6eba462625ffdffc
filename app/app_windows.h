// The windows and the build that the start-up sequence opens or runs, and
// what one form asks of another: each window's function lives in its form's
// module (app/forms), and the forms reach one another only through here.
#pragma once
#include <windows.h>

#include <string>

#include "confirm/program_context.h"
#include "core/session_state.h"
#include "status/special_lookup.h"

// `program` (the libraries and the mode groups of the run) is kept by the
// caller for as long as the windows live.
void OpenProgressWindow();                  // read_master
void CloseProgressWindow();
// BuildConfirmationLists; whether it succeeded
bool RunConfirmationBuild(SessionState& state, confirm::ProgramResources& program);
void OpenBuilderWindow(SessionState& state, confirm::ProgramResources& program);  // DX_cfm
void OpenMainWindow(SessionState& state, confirm::ProgramResources& program);     // Tovaro
HWND MainWindowHandle();                         // null while it is not open

// The main window's view, which the call-sign window's choice paints and
// highlights too, and its repaint from that view.
namespace status { struct MainView; }
status::MainView& MainWindowView();
void RefreshMainWindow();

// The call-sign window (Call_QSOs): the QSOs of one special call sign by band
// and mode. It owns the special call-sign tables the entry watcher looks
// calls up in, and loads them the first time it is shown or used, hidden or
// not.
//
// Shows the window, loading it first when it is not loaded.
void OpenCallQsosWindow(SessionState& state, confirm::ProgramResources& program);
// Closes the window when it exists, storing its position.
void CloseCallQsosWindow(SessionState& state);
// The entry watcher's side. Each loads the window hidden when it is not
// loaded yet, so a special call typed before the window was ever shown still
// finds its table.
void ResetCallQsosWindow(SessionState& state, confirm::ProgramResources& program);
void CallQsosSpecialLookup(vocab::EntityKind kind, SessionState& state, confirm::ProgramResources& program,
                           status::MainView& main);

// The special call-sign table editors: frmSet_DX for Call_set_DX.txt and
// frmSet_JA for Call_set_JA.txt. One form serves both; the DX editor adds the
// entity fields, the fetch and the cty.dat menu.
//
// Opens the editor of `kind` non-modal, or brings it forward when it is open.
void OpenSetTableEditor(SessionState& state, vocab::EntityKind kind, confirm::ProgramResources& program);

// The list display window (the frmDisp form): a read-only viewer that shows
// a text file line by line, modeless.
//
// Opens the viewer on `path` (its full path). While one is open it is brought
// to the front instead.
void OpenDispWindow(SessionState& state, const std::string& path);
// Shows `path` read afresh: a viewer already open, on whatever file, is
// closed first (its place stored), so a file written anew is never shown
// as it was.
void ShowFreshInDispWindow(SessionState& state, const std::string& path);
