#include "app/app_windows.h"

#include <windows.h>

#include "confirm/build.h"
#include "app/form_window.h"
#include "confirm/program_context.h"
#include "core/window_position.h"

namespace {

constexpr const char* kBuilderCaption = "DX_cfm";
constexpr const char* kProgressCaption = " DX_qsos.csv 作成中　． ． ．";

HWND progress_window = nullptr;

}  // namespace

void OpenProgressWindow() {
  progress_window = CreateForm(kProgressCaption, nullptr, 400, 80);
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
  // The builder stores its position on Back, not when it closes.
  HWND window = CreateForm(kBuilderCaption, nullptr, 520, 420);
  ShowWindow(window, RestoreWindowPosition(state, window, "Position_DX_cfm"));
  UpdateWindow(window);
}
