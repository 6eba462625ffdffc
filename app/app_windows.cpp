#include "app_windows.h"

#include <windows.h>

#include <string>

#include "build.h"
#include "program_context.h"
#include "settings.h"
#include "status_files.h"
#include "window_position.h"

namespace {

constexpr const char* kWindowClass = "TovaroWindow";
constexpr const char* kMainCaption = "Tovaro ver 2.13";
constexpr const char* kBuilderCaption = "DX_cfm";
constexpr const char* kProgressCaption = " DX_qsos.csv 作成中　． ． ．";

// What a placeholder window does with its position when it closes.
struct WindowRole {
  const char* section;  // nullptr: the position is not stored on closing
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    auto* role = reinterpret_cast<const WindowRole*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (role && role->section) SaveWindowPosition(Session(), window, role->section);
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &WindowProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kWindowClass;
  RegisterClassA(&window_class);
  registered = true;
}

HWND CreatePlaceholder(const char* caption, const WindowRole* role, int width, int height) {
  RegisterOnce();
  HWND window = CreateWindowA(kWindowClass, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, width, height, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(role));
  return window;
}

void ShowAt(SessionState& state, HWND window, const char* section) {
  int show = RestoreWindowPosition(state, window, section);
  ShowWindow(window, show);
  UpdateWindow(window);
}

HWND progress_window = nullptr;

}  // namespace

void OpenProgressWindow() {
  static const WindowRole role{nullptr};
  progress_window = CreatePlaceholder(kProgressCaption, &role, 400, 80);
  ShowWindow(progress_window, SW_SHOWNORMAL);
  UpdateWindow(progress_window);
}

void CloseProgressWindow() {
  if (progress_window) DestroyWindow(progress_window);
  progress_window = nullptr;
}

void RunConfirmationBuild(SessionState& state) {
  confirm::BuildContext context = confirm::ProgramContext(state);
  confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}

void OpenBuilderWindow(SessionState& state) {
  static const WindowRole role{nullptr};  // the builder stores its position on Back
  ShowAt(state, CreatePlaceholder(kBuilderCaption, &role, 520, 420), "Position_DX_cfm");
}

void OpenMainWindow(SessionState& state) {
  static const WindowRole role{"Position_Tovaro"};
  if (!state.hdb_path.empty()) {
    // Without readable status files there is nothing to show: build them first.
    confirm::BuildContext context = confirm::ProgramContext(state);
    if (!confirm::LoadStatusFiles(context)) return OpenBuilderWindow(state);
  }
  HWND window = CreatePlaceholder(kMainCaption, &role, 390, 330);
  // The main window's load stores the settings with the new database stamp.
  if (!state.hdb_path.empty()) SaveSettings(state);
  ShowAt(state, window, role.section);
}
