// Tovaro starts in the start-up sequence, not in a window, and then lives in
// the message loop until its last window has closed.
#include <windows.h>

#include "app/app_windows.h"
#include "confirm/build.h"
#include "core/message_box.h"
#include "core/message_loop.h"
#include "core/session_state.h"
#include "core/startup.h"

namespace {

core::StartupHooks ApplicationHooks() {
  core::StartupHooks hooks;
  hooks.message_box = &core::ShowMessage;
  hooks.open_progress = &OpenProgressWindow;
  hooks.build = &RunConfirmationBuild;
  hooks.close_progress = &CloseProgressWindow;
  hooks.open_builder = &OpenBuilderWindow;
  hooks.open_main = &OpenMainWindow;
  hooks.tidy_folder = &confirm::TidyProgramFolder;
  return hooks;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  SessionState& state = Session();
  if (core::RunStartup(state, core::ProgramFolder(), ApplicationHooks()) ==
      core::StartupResult::kRefused)
    return 0;
  return core::RunMessageLoop();
}
