// Window procedures, subclass procedures, timer procedures and enumeration
// callbacks are called by the system, from code that knows nothing of C++:
// an exception that left one would unwind through the system's frames or end
// the program, and with it the operator's session and its unsaved marks. Each
// of them runs its work through AtSystemBoundary, which ends any exception
// there. The message (or the callback) then has failed alone, and the program
// runs on.
#pragma once

#include <utility>

namespace wingui {

// The result of `work`, or `refused` when it threw.
template <typename Result, typename Work>
Result AtSystemBoundary(Result refused, Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    return refused;
  }
}

}  // namespace wingui
