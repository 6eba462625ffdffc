#include <cstdio>

#include "core/host_binding.h"
#include "confirm/program_context.h"
#include "core/settings.h"

namespace confirm {

void PumpPendingMessages() {}

BuildContext ProgramContext(SessionState& state, ProgramResources& program) {
  BuildContext ctx{state, host::SessionOver(nullptr, program.logbook.Work()), {}, {}, {}, {}, {}, nullptr, {}, {}, {}, {}};
  ctx.bind_host = [&logbook = program.logbook](const std::string& database, std::string& why) {
    return logbook.Bind(database, why);
  };
  ctx.mode_groups = program.mode_groups;
  ctx.save_settings = [](const SessionState& s) { SaveSettings(s); };
  ctx.bind_rankel = [&engine = program.engine](std::string& why) { return engine.Bind(why); };
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
  ctx.load_settings = [](SessionState& s) { LoadSettings(s); };
  return ctx;
}

}  // namespace confirm
