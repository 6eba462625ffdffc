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

BuildContext ProgramContext(SessionState& state, ProgramResources& program) {
  BuildContext ctx{state, host::SessionOver(nullptr, program.logbook.Work()), {}, {}, {}, {}, {}, nullptr, {}, {}, {}, {}};
  ctx.bind_host = [&logbook = program.logbook](const std::string& database, std::string& why) {
    return logbook.Bind(database, why);
  };
  ctx.mode_groups = program.mode_groups;
  ctx.save_settings = [](const SessionState& s) { SaveSettings(s); };
  ctx.bind_rankel = [&engine = program.engine](std::string& why) { return engine.Bind(why); };
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = &core::ShowMessage;
  ctx.load_settings = [](SessionState& s) { LoadSettings(s); };
  return ctx;
}

}  // namespace confirm
