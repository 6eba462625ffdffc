// The call-sign window (Call_QSOs): the QSOs of one special call sign by band
// and mode. It owns the special call-sign tables the entry watcher looks
// calls up in, and loads them the first time it is shown or used, hidden or
// not.
#pragma once
#include "core/session_state.h"
#include "status/call_scan.h"
#include "status/special_lookup.h"

// Shows the window, loading it first when it is not loaded.
void OpenCallQsosWindow(SessionState& state);
// Closes the window when it exists, storing its position.
void CloseCallQsosWindow(SessionState& state);

// The entry watcher's side. Each loads the window hidden when it is not
// loaded yet, so a special call typed before the window was ever shown still
// finds its table.
void ResetCallQsosWindow(SessionState& state);
void CallQsosSpecialLookup(vocab::EntityKind kind, SessionState& state, status::MainView& main);
