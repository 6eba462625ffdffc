#include "app/wingui/control_host.h"

#include <algorithm>

namespace wingui {

namespace {

// The window property that holds the host. A window of another process
// never holds one of this program's, whatever it sets.
constexpr const char* kHostProperty = "Tovaro.ControlHost";

bool OfThisProcess(HWND window) {
  DWORD process = 0;
  return GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

}  // namespace

ControlHost* ControlHost::Of(HWND window) {
  if (!window || !OfThisProcess(window)) return nullptr;
  return static_cast<ControlHost*>(GetPropA(window, kHostProperty));
}

void ControlHost::Register(HWND window, ControlHost* host) {
  if (host) {
    SetPropA(window, kHostProperty, host);
  } else {
    RemovePropA(window, kHostProperty);
  }
}

void ControlHost::Adopt(Control& control) {
  if (std::find(controls_.begin(), controls_.end(), &control) == controls_.end()) controls_.push_back(&control);
}

void ControlHost::Forget(const Control& control) { std::erase(controls_, &control); }

}  // namespace wingui
