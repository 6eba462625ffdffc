// The windows and the build that the start-up sequence opens or runs. Until
// the real windows are built these are plain placeholder windows with the
// right captions; each function is replaced by the real one where it lands.
#pragma once
#include "core/session_state.h"

void OpenProgressWindow();                  // read_master
void CloseProgressWindow();
void RunConfirmationBuild(SessionState& state);  // BuildConfirmationLists
void OpenBuilderWindow(SessionState& state);     // DX_cfm
void OpenMainWindow(SessionState& state);        // Tovaro
