// Tovaro starts in the start-up sequence, not in a window, and then lives in
// the message loop until its last window has closed.
#include <windows.h>
#include <objbase.h>

#include <string>

#include "app/application.h"
#include "app/running_instance.h"
#include "core/instance_lock.h"
#include "core/message_loop.h"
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

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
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
  Application application;
  if (!application.Start(folder)) return 0;
  return core::RunMessageLoop();
}
