/*
 * Exposes sortlib::run_command under the unmangled C name rankel.
 */
#include "sortlib/rankel.h"

#include "sortlib/engine.h"

extern "C" int32_t RANKEL_CALL rankel(char* command, char* message) { return sortlib::run_command(command, message); }
