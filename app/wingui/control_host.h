// How a control finds the window it lives in: a window of the base registers
// itself on its handle while it lives, and a control made on that handle
// asks to be handed its notifications and colour requests, and is forgotten
// when it goes. The control knows the window only through this.
#pragma once
#include <windows.h>

class Control;

class ControlHost {
 public:
  virtual void Adopt(Control& control) = 0;
  virtual void Forget(const Control& control) = 0;

  // The host registered on `window`, or null: no window of this program's
  // window base (another program's, or a plain system window), or gone.
  static ControlHost* Of(HWND window);

 protected:
  ~ControlHost() = default;
  // `host` becomes the host of `window`; null takes the registration off.
  static void Register(HWND window, ControlHost* host);
};
