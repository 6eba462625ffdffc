// The build as the program runs it: the logbook libraries and the sort
// engine reached the program's way, its settings, message boxes and
// message pump. On Windows the libraries are DLLs loaded by name; natively
// the substitute logbook's library and the engine are linked in.
#pragma once
#include "confirm/build_context.h"

namespace confirm {

// Over the program's settings, paths and status tables, which outlive it.
BuildContext ProgramContext(core::Settings& settings, core::SnapshotPaths& paths, StatusTables& tables);

// Lets the window messages waiting for this thread through (nothing natively).
void PumpPendingMessages();

}  // namespace confirm
