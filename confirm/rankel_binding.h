// The sort engine RANKEL32.DLL, loaded by name from the program folder or
// the system search path, and kept loaded for the rest of the run.
#pragma once
#include <string>

#include "sortlib/rankel.h"

namespace confirm {

// The engine's entry point, or nullptr with the reason in `why`.
RankelFn BindRankelByName(std::string& why);

}  // namespace confirm
