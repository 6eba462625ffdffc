// How a control finds the window it lives in: a window of the base registers
// its host on its handle while it lives; a control made on that handle is
// adopted by the host and forgotten when it goes. The window hands each
// control it adopted its notifications and colour requests. The host only
// keeps the controls and calls none of them; a control knows its window only
// as this host.
#pragma once
#include <windows.h>

#include <vector>

namespace wingui {

class Control;

class ControlHost {
 public:
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  void Adopt(Control& control);
  void Forget(const Control& control);

  // The host registered on `window`, or null: no window of this program's
  // window base (another program's, or a plain system window), or gone.
  static ControlHost* Of(HWND window);

 protected:
  ControlHost() = default;
  ~ControlHost() = default;
  // `host` becomes the host of `window`; null takes the registration off.
  static void Register(HWND window, ControlHost* host);
  // The controls adopted, while their windows live.
  const std::vector<Control*>& Adopted() const { return controls_; }
  // Their windows went with the host's.
  void ForgetAll() { controls_.clear(); }

 private:
  std::vector<Control*> controls_;
};

}  // namespace wingui
