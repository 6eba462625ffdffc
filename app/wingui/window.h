// The window base every Tovaro form and custom control stands on.
//
// Writing a new form (app/forms/<form>_form.h and .cpp, named after the form
// it shows, in namespace `forms`; the header opens with the form's role):
//  1. Derive from `wingui::Window`; keep the form's controls (app/wingui/controls.h)
//     and fonts (app/wingui/gdi.h) as members, so they live and die with the
//     form. Take what the form works on, and what it asks of its owner (the
//     narrow interfaces of app/app_windows.h), in the constructor; the
//     application object holds the form.
//  2. Lay it out in twips as designed (`TwipsBox`, app/wingui/layout.h) and turn the
//     boxes into pixels with one `Layout` taken from the screen's DPI.
//  3. Create the top-level window with `CreateForm(caption, layout.OuterSize(...),
//     menu)`, then its controls (`label.Create(handle(), id, layout.Pixels(box),
//     font)`); ids live in app/forms/<form>_form_ids.h so tests can drive the form.
//  4. Give each control its handlers (`button.onClick = [this] { ... }`) and
//     colours (`label.SetTextColour(...)`); the base hands every notification
//     of a control back to it and answers its colour requests. Menu items
//     (and a toolbar's buttons, which are commands too) go in the form's
//     table of commands: `SetCommand(id, [this] { ... })`.
//  5. Override `OnMessage` for what else the form handles (WM_TIMER,
//     WM_CLOSE, ...) and end with `return Window::OnMessage(...)` for the rest.
//     `OnDestroyed` runs after the last message; an owner that made the form
//     for one showing may let it go there.
//  6. Restore its place before the first showing (`Show(RestorePosition(app_dir,
//     "Position_<form>"))`) and `SavePosition` when it closes.
// Texts shown in message boxes come from core/messages.h; class names from
// core/names.h.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "app/wingui/control_host.h"
#include "app/wingui/dpi.h"

namespace wingui {

class Control;

// A registered window class: its name, the brush it erases with (null: the
// window paints every pixel itself) and its class styles (CS_DBLCLKS for a
// window that takes double-clicks).
struct WindowClass {
  const char* name;
  HBRUSH background;
  UINT style = 0;
};

// The class of Tovaro's forms (names::kFormWindowClass, button-face background).
const WindowClass& FormClass();

// A window is the host of the controls made on it (app/wingui/control_host.h).
class Window : public ControlHost {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // A hidden top-level form of the given outer size at the system's default
  // place, on `menu` (the window owns the menu from now on).
  bool CreateForm(const char* caption, SIZE outer, HMENU menu = nullptr);
  // A visible child window of class `window_class` at `bounds` (parent pixels).
  bool CreateChild(const WindowClass& window_class, HWND parent, int id, const RECT& bounds,
                   DWORD style = 0, DWORD ex_style = 0);

  void Show(int command);
  void SetCaption(const char* caption);
  void Destroy();

  // Tovaro_posi.ini in app_dir: the show command for the first showing, and
  // the write-back.
  int RestorePosition(const std::string& app_dir, const std::string& section);
  void SavePosition(const std::string& app_dir, const std::string& section);

  // The object behind a window made by this base, or null.
  static Window* FromHandle(HWND window);
  // The same for any window, of this program or not: null unless this base made it.
  static Window* OwnWindow(HWND window);

  // What a command of `id` does (a menu item, an accelerator, a toolbar
  // button): WM_COMMAND from the menu, a toolbar or another program.
  void SetCommand(int id, std::function<void()> run);

 protected:
  // Every message of the window. The default routes controls' notifications
  // and colour requests and the commands, and hands the rest to DefWindowProcA.
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // After WM_NCDESTROY: the handle is gone and no message follows.
  virtual void OnDestroyed() {}
  // After the form moved to a monitor of another DPI, once its children are
  // placed and given fonts again: a window that draws by itself scales what
  // it measured when laid out (`Scaled`).
  virtual void OnDpiChanged() {}
  // `laid_out` pixels of the layout at the window's current DPI.
  int Scaled(int laid_out) const { return ScaleForDpi(laid_out, dpi_, laid_out_dpi_); }
  int Dpi() const { return dpi_; }

 private:
  // The window procedure of every window of this base: Handle, with no
  // exception let out to the system.
  static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  bool Create(const WindowClass& window_class, const char* caption, DWORD style, DWORD ex_style,
              const RECT& bounds, HWND parent, HMENU menu_or_id);

  void DpiChanged(int dpi, const RECT* suggested);
  bool RouteCommand(WPARAM wparam, LPARAM lparam);
  bool RouteNotify(NMHDR& header, LRESULT& result);
  // Among the controls adopted (app/wingui/control_host.h): the one of this
  // ID, the one that owns `window`; null when none.
  Control* ControlWithId(int id) const;
  Control* ControlFrom(HWND window) const;
  // Windows made by this base (and so by this program) among `form`'s children.
  static bool IsOwn(HWND window);

  HWND handle_ = nullptr;
  int laid_out_dpi_ = 96;  // the DPI the window was laid out at
  int dpi_ = 96;           // the DPI it is drawn at now
  DpiRelayout relayout_;   // of a form's children
  std::map<int, std::function<void()>> commands_;  // by command ID
};

}  // namespace wingui
