/*
 * Native build: no window messages to pump, and program messages go to standard error.
 */
#include <cstdio>

#include "confirm/program_context.h"

namespace confirm {

void PumpPendingMessages() {}

void ShowProgramMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace confirm
