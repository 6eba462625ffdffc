/*
 * Registers one window class on first use and creates every form with it, passing the form's
 * handler as the creation parameter. The class procedure stores that handler in the window's user
 * data at WM_NCCREATE and sends each later message to it.
 */
#include "app/form_window.h"

#include "app/tovaro_form_ids.h"
#include "core/names.h"

namespace {

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE is the first message that carries the CREATESTRUCT. Earlier messages, such as
  // WM_GETMINMAXINFO, find no handler yet and go to DefWindowProcA.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto handler = reinterpret_cast<FormHandler>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (handler) return handler(window, message, wparam, lparam);
  return DefWindowProcA(window, message, wparam, lparam);
}

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &FormProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // Adding 1 to the system colour index is the convention that makes a class background use that
  // system colour.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = names::kFormWindowClass;
  RegisterClassA(&window_class);
  registered = true;
}

}  // namespace

HWND CreateForm(const char* caption, FormHandler handler, int width, int height, HMENU menu) {
  RegisterOnce();
  // The handler travels as lpCreateParams, where FormProc picks it up at WM_NCCREATE.
  return CreateWindowA(names::kFormWindowClass, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                       CW_USEDEFAULT, width, height, nullptr, menu, GetModuleHandleA(nullptr),
                       reinterpret_cast<void*>(handler));
}
