#include <cstdio>

#include "core/host_binding.h"
#include "confirm/program_context.h"
#include "core/settings.h"

namespace confirm {

void PumpPendingMessages() {}

BuildContext ProgramContext(core::Settings& settings, core::SnapshotPaths& paths, StatusTables& tables) {
  host::WorkAreas& work = host::Work();
  BuildContext ctx{settings, paths, tables, host::SessionOver(nullptr, work), {}, {}, {}, {}, {}, nullptr, {}, {}, {}};
  ctx.bind_host = &host::BindLibrary;
  ctx.save_settings = [&paths](const core::Settings& s) { core::SaveSettings(paths.app_dir, s); };
  ctx.bind_rankel = [](std::string&) -> RankelFn { return &rankel; };
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
  ctx.load_settings = [&paths](core::Settings& s) { core::LoadSettings(paths.app_dir, s); };
  return ctx;
}

}  // namespace confirm
