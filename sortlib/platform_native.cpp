// Elsewhere there are no windows to keep alive, and texts compare as bytes.
#include <cstring>

#include "platform.h"

namespace sortlib {

void pump_one_message() {}

bool condition_text_equal(const char* taken, const char* text) { return std::strcmp(taken, text) == 0; }

}  // namespace sortlib
