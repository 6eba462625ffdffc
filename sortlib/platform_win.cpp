// Windows: the sort runs on the caller's user-interface thread, so it hands
// one pending message at a time to the caller's windows.
#include <windows.h>

#include "sortlib/platform.h"

namespace sortlib {

void pump_one_message() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return;
  if (msg.message == WM_QUIT) {
    // Not ours to swallow: put it back, so the caller's own loop still ends
    // after the sort (Windows hands it out only when nothing else waits).
    PostQuitMessage(static_cast<int>(msg.wParam));
    return;
  }
  DispatchMessageA(&msg);
}

bool condition_text_equal(const char* taken, const char* text) { return lstrcmpA(taken, text) == 0; }

}  // namespace sortlib
