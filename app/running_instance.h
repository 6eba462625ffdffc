// A second start of Tovaro in a folder where one already runs: the operator
// is shown the running one rather than nothing.
#pragma once
#include <string>

// While the logbook runs, the message the start-up gives then (Tovaro cannot
// start beside it); otherwise the running Tovaro of `program_folder` comes to
// the front, restored when it was minimized.
void ShowRunningInstance(const std::string& program_folder);
