// RANKEL32.DLL: exports the engine's entry point under its plain name.
#include "sortlib/engine.h"
#include "sortlib/rankel.h"

extern "C" __declspec(dllexport) int32_t __stdcall rankel(char* command, char* message) {
  return sortlib::run_command(command, message);
}
