// Elsewhere texts compare as bytes (and there are no windows to keep alive:
// the message pump is an inline no-op in platform.h).
#include <cstring>

#include "sortlib/platform.h"

namespace sortlib {

bool condition_text_equal(const char* taken, const char* text) { return std::strcmp(taken, text) == 0; }

}  // namespace sortlib
