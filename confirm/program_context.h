// The build as the program runs it: the logbook libraries and the sort
// engine reached the program's way, its settings, message boxes and
// message pump. On Windows the libraries are DLLs loaded by name; natively
// the substitute logbook's library and the engine are linked in.
#pragma once
#include "confirm/build_context.h"
#include "confirm/rankel_binding.h"
#include "core/host_binding.h"
#include "core/mode_groups.h"

namespace confirm {

// What the program keeps for the whole run below its windows, made once by
// its owner and handed to what needs it: the logbook's libraries with their
// work areas and the sort engine (each loaded when first needed, freed with
// this), and the operator's own mode texts as read at the start.
struct ProgramResources {
  host::LibraryBinding logbook;
  RankelBinding engine;
  vocab::ModeGroups mode_groups;
};

// A build over the program's settings, paths and status tables and over
// `program`, all of which outlive the context.
BuildContext ProgramContext(core::Settings& settings, core::SnapshotPaths& paths, StatusTables& tables,
                            ProgramResources& program);

// Lets the window messages waiting for this thread through (nothing natively).
void PumpPendingMessages();
// Tells the operator: a message box on Windows, standard error natively.
void ShowProgramMessage(const std::string& text);

}  // namespace confirm
