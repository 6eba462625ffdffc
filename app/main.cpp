// Tovaro starts in the start-up sequence, not in a window, and then lives in
// the message loop until its last window has closed.
#include <windows.h>
#include <objbase.h>

#include <cstddef>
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

// A message another program sends (WM_COPYDATA) reaches the window procedure
// only after the system has laid its bytes on the receiving thread's stack:
// with a stack of the linker's default size, a message of a few MiB
// overflowed it and ended Tovaro before any code of its own could refuse the
// message. The interface thread therefore reserves room for messages far
// beyond any reply's size (the link takes none above 1 MiB). Only address
// space is reserved, and only for this thread: the threads the system and
// the common dialogs start keep the default size, so a 32-bit process does
// not run out of address space.
constexpr std::size_t kInterfaceStackReserve = std::size_t{256} << 20;

int RunTovaro() {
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

DWORD WINAPI InterfaceThread(void* exit_code) {
  try {
    *static_cast<int*>(exit_code) = RunTovaro();
  } catch (...) {
    *static_cast<int*>(exit_code) = 1;
  }
  return 0;
}

}  // namespace

// Tovaro runs on one interface thread with the large stack above; the
// program's first thread only waits for it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int exit_code = 1;
  const HANDLE thread = CreateThread(nullptr, kInterfaceStackReserve, InterfaceThread, &exit_code,
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return 1;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return exit_code;
}
