/*
 * Windows build: pumping drains the thread's message queue without waiting, translating and
 * dispatching each message before returning, and program messages go through core::ShowMessage.
 */
#include <windows.h>

#include "core/message_box.h"
#include "confirm/program_context.h"

namespace confirm {

void PumpPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void ShowProgramMessage(const std::string& text) { core::ShowMessage(text); }

}  // namespace confirm
