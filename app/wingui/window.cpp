#include "app/wingui/window.h"

#include <string>

#include "app/wingui/controls.h"
#include "app/wingui/system_boundary.h"
#include "core/message_loop.h"
#include "core/names.h"
#include "core/window_position.h"

namespace wingui {

namespace {

// Each class is registered the first time a window of it is made; Windows
// itself remembers which classes this program has registered.
void RegisterOnce(const WindowClass& window_class, WNDPROC procedure) {
  WNDCLASSEXA known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExA(GetModuleHandleA(nullptr), window_class.name, &known)) return;
  WNDCLASSA description{};
  description.style = window_class.style;
  description.lpfnWndProc = procedure;
  description.hInstance = GetModuleHandleA(nullptr);
  description.hCursor = LoadCursor(nullptr, IDC_ARROW);
  description.hbrBackground = window_class.background;
  description.lpszClassName = window_class.name;
  RegisterClassA(&description);
}

}  // namespace

const WindowClass& FormClass() {
  static const WindowClass form_class{names::kFormWindowClass,
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)};
  return form_class;
}

Window::~Window() {
  // An object that goes first takes its window with it, so no message finds
  // a dangling pointer; its controls are gone already.
  ForgetAll();
  if (handle_) DestroyWindow(handle_);
}

Window* Window::FromHandle(HWND window) {
  return reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

Window* Window::OwnWindow(HWND window) { return window && IsOwn(window) ? FromHandle(window) : nullptr; }

Control* Window::ControlWithId(int id) const {
  for (Control* control : Adopted())
    if (control->id() == id) return control;
  return nullptr;
}

Control* Window::ControlFrom(HWND window) const {
  for (Control* control : Adopted())
    if (control->Owns(window)) return control;
  return nullptr;
}

void Window::SetCommand(int id, std::function<void()> run) { commands_[id] = std::move(run); }

// A control's notification goes to the control. A command (a menu item, an
// accelerator, a toolbar button) runs from the table by its ID. A
// notification sent without the control's handle, by its ID alone, still
// reaches the control of that ID.
bool Window::RouteCommand(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam);
  const int code = HIWORD(wparam);
  if (lparam) {
    Control* control = ControlFrom(reinterpret_cast<HWND>(lparam));
    if (!control) return false;
    if (!control->CarriesCommands()) return control->OnCommand(code);
  }
  if (auto command = commands_.find(id); command != commands_.end()) {
    const std::function<void()> run = command->second;  // it may close the form
    run();
    return true;
  }
  if (Control* control = lparam ? nullptr : ControlWithId(id)) return control->OnCommand(code);
  return false;
}

bool Window::RouteNotify(NMHDR& header, LRESULT& result) {
  Control* control = ControlFrom(header.hwndFrom);
  return control && control->OnNotify(header, result);
}

LRESULT CALLBACK Window::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return AtSystemBoundary(LRESULT{0}, [&] { return Handle(window, message, wparam, lparam); });
}

LRESULT Window::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTA*>(lparam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    Register(window, self);
  }
  // However a form goes away or out of sight, even by a message sent from
  // another program, the message loop looks again for a visible window.
  const bool top_level = (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) == 0;
  if (top_level && (message == WM_NCDESTROY || (message == WM_SHOWWINDOW && !wparam))) core::WakeMessageLoop();
  Window* self = FromHandle(window);
  if (!self) return DefWindowProcA(window, message, wparam, lparam);
  if (message != WM_NCDESTROY) return self->OnMessage(message, wparam, lparam);
  // The object lets go of its window whatever its last message does.
  const LRESULT result = AtSystemBoundary(LRESULT{0}, [&] { return self->OnMessage(message, wparam, lparam); });
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  Register(window, nullptr);
  self->handle_ = nullptr;
  self->ForgetAll();  // their windows went before this one
  self->OnDestroyed();
  return result;
}

LRESULT Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DPICHANGED:
      DpiChanged(HIWORD(wparam), reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_COMMAND:
      if (RouteCommand(wparam, lparam)) return 0;
      break;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (lparam && RouteNotify(*reinterpret_cast<NMHDR*>(lparam), result)) return result;
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      // The system's answer first, then what the control changes of it.
      const Control* control = ControlFrom(reinterpret_cast<HWND>(lparam));
      if (!control || !control->HasColours()) break;
      auto system_brush = reinterpret_cast<HBRUSH>(DefWindowProcA(handle_, message, wparam, lparam));
      return reinterpret_cast<LRESULT>(control->ServeColours(reinterpret_cast<HDC>(wparam), system_brush));
    }
  }
  return DefWindowProcA(handle_, message, wparam, lparam);
}

bool Window::IsOwn(HWND window) {
  return GetClassLongPtrA(window, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(&Dispatch);
}

// Windows suggests the form's new outer rectangle (the same client area in
// inches); the children follow from the layout, and this program's own
// controls re-measure what they draw.
void Window::DpiChanged(int dpi, const RECT* suggested) {
  if (dpi <= 0) return;
  if (suggested)
    SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  dpi_ = dpi;
  relayout_.Apply(handle_, dpi, laid_out_dpi_);
  for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (Window* own = OwnWindow(child)) {
      own->dpi_ = dpi;
      own->OnDpiChanged();
    }
  }
  OnDpiChanged();
  InvalidateRect(handle_, nullptr, TRUE);
}

bool Window::Create(const WindowClass& window_class, const char* caption, DWORD style, DWORD ex_style,
                    const RECT& bounds, HWND parent, HMENU menu_or_id) {
  RegisterOnce(window_class, &Dispatch);
  laid_out_dpi_ = dpi_ = ScreenDpi();  // the DPI every form's layout is taken at
  HWND created = CreateWindowExA(ex_style, window_class.name, caption, style, bounds.left, bounds.top,
                                 bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                 menu_or_id, GetModuleHandleA(nullptr), this);
  return created != nullptr;
}

bool Window::CreateForm(const char* caption, SIZE outer, HMENU menu) {
  RECT bounds{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + outer.cx, CW_USEDEFAULT + outer.cy};
  bool created = Create(FormClass(), caption, WS_OVERLAPPEDWINDOW, 0, bounds, nullptr, menu);
  if (!created && menu) DestroyMenu(menu);  // nobody else will
  return created;
}

bool Window::CreateChild(const WindowClass& window_class, HWND parent, int id, const RECT& bounds,
                         DWORD style, DWORD ex_style) {
  return Create(window_class, "", WS_CHILD | WS_VISIBLE | style, ex_style, bounds, parent,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void Window::Show(int command) {
  ShowWindow(handle_, command);
  UpdateWindow(handle_);
}

void Window::SetCaption(const char* caption) { SetWindowTextA(handle_, caption); }

void Window::Destroy() {
  if (handle_) DestroyWindow(handle_);
}

int Window::RestorePosition(const std::string& app_dir, const std::string& section) {
  return RestoreWindowPosition(app_dir, handle_, section);
}

void Window::SavePosition(const std::string& app_dir, const std::string& section) {
  SaveWindowPosition(app_dir, handle_, section);
}

}  // namespace wingui
