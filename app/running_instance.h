// A second start of Tovaro in a folder where one already runs: the operator
// is shown the running one rather than nothing.
#pragma once
#include <string>

// The running Tovaro of `program_folder` comes to the front, restored when
// it was minimized: its main window, or its topmost form when it has none,
// whether or not the logbook runs.
void ShowRunningInstance(const std::string& program_folder);
