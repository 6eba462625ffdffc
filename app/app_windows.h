// The windows and the build that the start-up sequence opens or runs; each
// window's function lives in its form's module.
#pragma once
#include <windows.h>

#include "core/session_state.h"

void OpenProgressWindow();                  // read_master
void CloseProgressWindow();
bool RunConfirmationBuild(SessionState& state);  // BuildConfirmationLists; whether it succeeded
void OpenBuilderWindow(SessionState& state);     // DX_cfm
void OpenMainWindow(SessionState& state);        // Tovaro
HWND MainWindowHandle();                         // null while it is not open

// The main window's view, which the call-sign window's choice paints and
// highlights too, and its repaint from that view.
namespace status { struct MainView; }
status::MainView& MainWindowView();
void RefreshMainWindow();
