#include <cstdio>

#include "core/host_binding.h"
#include "confirm/program_context.h"
#include "core/settings.h"

namespace confirm {

void PumpPendingMessages() {}

BuildContext ProgramContext(SessionState& state) {
  host::WorkAreas& work = host::Work();
  BuildContext ctx{state, host::SessionOver(nullptr, work), {}, {}, {}, {}, {}, nullptr, {}, {}, {}};
  ctx.bind_host = &host::BindLibrary;
  ctx.save_settings = [](const SessionState& s) { SaveSettings(s); };
  ctx.bind_rankel = [](std::string&) -> RankelFn { return &rankel; };
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
  ctx.load_settings = [](SessionState& s) { LoadSettings(s); };
  return ctx;
}

}  // namespace confirm
