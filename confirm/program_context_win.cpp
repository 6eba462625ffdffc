#include <windows.h>

#include "core/host_binding.h"
#include "core/message_box.h"
#include "confirm/program_context.h"
#include "confirm/rankel_binding.h"
#include "core/settings.h"

namespace confirm {

void PumpPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

BuildContext ProgramContext(SessionState& state) {
  host::WorkAreas& work = host::Work();
  BuildContext ctx{state, host::SessionOver(nullptr, work), {}, {}, {}, {}, {}, nullptr, {}, {}, {}};
  ctx.bind_host = &host::BindLibrary;
  ctx.save_settings = [](const SessionState& s) { SaveSettings(s); };
  ctx.bind_rankel = &BindRankelByName;
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = &core::ShowMessage;
  ctx.load_settings = [](SessionState& s) { LoadSettings(s); };
  return ctx;
}

}  // namespace confirm
