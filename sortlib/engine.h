// The engine behind the exported entry point, shared by the static library
// and the DLL (each defines `rankel` as a call of this).
#pragma once
#include <cstdint>

namespace sortlib {

int32_t run_command(char* command, char* message);

}  // namespace sortlib
