// Tovaro starts in the start-up sequence, not in a window, and then lives in
// the message loop until its last window has closed.
#include <windows.h>
#include <objbase.h>

#include <string>

#include "app/app_windows.h"
#include "app/running_instance.h"
#include "confirm/build.h"
#include "confirm/program_context.h"
#include "core/instance_lock.h"
#include "core/message_box.h"
#include "core/message_loop.h"
#include "core/session_state.h"
#include "core/startup.h"

namespace {

// The interface thread is a single-threaded COM apartment: the status grids
// hand their cells to screen readers through it.
class ComApartment {
 public:
  ComApartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (entered_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool entered_;
};

core::StartupHooks ApplicationHooks(confirm::ProgramResources& program) {
  core::StartupHooks hooks;
  hooks.message_box = &core::ShowMessage;
  hooks.open_progress = &OpenProgressWindow;
  hooks.build = [&program](SessionState& state) { RunConfirmationBuild(state, program); };
  hooks.close_progress = &CloseProgressWindow;
  hooks.open_builder = [&program](SessionState& state) { OpenBuilderWindow(state, program); };
  hooks.open_main = [&program](SessionState& state) { OpenMainWindow(state, program); };
  hooks.tidy_folder = &confirm::TidyProgramFolder;
  return hooks;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  SessionState& state = Session();
  const std::string folder = core::ProgramFolder();
  // A second Tovaro of the same folder ends before it copies or builds
  // anything, showing the operator the running one. The lock is held until
  // the program ends.
  const core::InstanceLock lock = core::AcquireInstanceLock(folder);
  if (!lock) {
    ShowRunningInstance(folder);
    return 0;
  }
  const ComApartment apartment;
  // The libraries (loaded when first needed) and the mode groups of the run,
  // kept while any window lives.
  confirm::ProgramResources program;
  if (core::RunStartup(state, folder, ApplicationHooks(program), program.logbook, program.mode_groups) ==
      core::StartupResult::kRefused)
    return 0;
  return core::RunMessageLoop();
}
