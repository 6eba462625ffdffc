// The list display window (the frmDisp form): a read-only viewer that shows
// a text file line by line, modeless.
#pragma once
#include <string>

#include "core/session_state.h"

// Opens the viewer on `path` (its full path). While one is open it is brought
// to the front instead.
void OpenDispWindow(SessionState& state, const std::string& path);
// Shows `path` read afresh: a viewer already open, on whatever file, is
// closed first (its place stored), so a file written anew is never shown
// as it was.
void ShowFreshInDispWindow(SessionState& state, const std::string& path);
