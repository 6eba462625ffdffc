/*
 * Builds a BuildContext whose callbacks reach the program's logbook library, sort engine, settings
 * file, message pump and message boxes. They capture these by reference, so all of them must
 * outlive the context.
 */
#include "confirm/program_context.h"

#include "core/settings.h"

namespace confirm {

BuildContext ProgramContext(core::Settings& settings, core::SnapshotPaths& paths, StatusTables& tables,
                            ProgramResources& program) {
  BuildContext ctx{settings, paths, tables, host::SessionOver(nullptr, program.logbook.Work())};
  ctx.bind_host = [&logbook = program.logbook](const std::string& database, std::string& why) {
    return logbook.Bind(database, why);
  };
  ctx.mode_groups = program.mode_groups;
  // Settings are saved to and loaded from paths.app_dir as it stands when the callback runs,
  // because paths is captured by reference.
  ctx.save_settings = [&paths](const core::Settings& s) { core::SaveSettings(paths.app_dir, s); };
  ctx.bind_rankel = [&engine = program.engine](std::string& why) { return engine.Bind(why); };
  ctx.pump_messages = &PumpPendingMessages;
  ctx.message_box = &ShowProgramMessage;
  ctx.load_settings = [&paths](core::Settings& s) { core::LoadSettings(paths.app_dir, s); };
  return ctx;
}

}  // namespace confirm
