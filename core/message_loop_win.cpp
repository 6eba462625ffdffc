/*
 * Pumps messages while any window of this thread is visible, checking before each wait.
 */
#include <windows.h>

#include "core/message_loop.h"

namespace core {
namespace {

BOOL CALLBACK NoteVisible(HWND window, LPARAM any_visible) {
  if (IsWindowVisible(window)) {
    *reinterpret_cast<bool*>(any_visible) = true;
    // Stops the enumeration at the first visible window.
    return FALSE;
  }
  return TRUE;
}

bool AnyVisibleWindow() {
  bool any = false;
  EnumThreadWindows(GetCurrentThreadId(), &NoteVisible, reinterpret_cast<LPARAM>(&any));
  return any;
}

}  // namespace

int RunMessageLoop() {
  MSG message;
  int result = 0;
  while (AnyVisibleWindow()) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      // 0 means WM_QUIT, whose wParam is the exit code; -1 is an error, returned as 1.
      result = got == 0 ? static_cast<int>(message.wParam) : 1;
      break;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return result;
}

void WakeMessageLoop() { PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0); }

}  // namespace core
