// RANKEL32.DLL: exports the engine's entry point under its plain name.
#include "rankel.h"

#include <windows.h>

extern "C" __declspec(dllexport) int32_t __stdcall rankel(char* command, char* message);
