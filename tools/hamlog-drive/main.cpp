// hamlog-drive.exe: types into the substitute logbook window as a person
// would, for the demo. Each argument is one step:
//   wait         wait (up to 30 s) until a "TThwin" window exists
//   F=TEXT       put TEXT into the edit of field F (1 to 14)
//   store        press the store button
//   close        send WM_CLOSE to the logbook window
//   move=X,Y     move the logbook window to screen pixel X,Y
//   tovaro-end   choose "終了" on Tovaro's main window (Tovaro and the logbook end)
//   sleep=MS     pause
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/forms/tovaro_form_ids.h"
#include "substitute/hamlogw_ids.h"
#include "core/names.h"
#include "tools/drive/window_drive.h"

namespace {

HWND FindLogbook() { return FindWindowA(hamlogw::kWindowClass, nullptr); }

bool WaitForLogbook() { return drive::WaitFor([] { return FindLogbook() != nullptr; }, 30000); }

bool RunStep(const std::string& step) {
  if (step == "wait") return WaitForLogbook();
  if (step.rfind("sleep=", 0) == 0) {
    Sleep(std::atoi(step.c_str() + 6));
    return true;
  }
  if (step == "tovaro-end") {
    HWND tovaro = FindWindowA(names::kFormWindowClass, tovaro_form::kCaption);
    return drive::Command(tovaro, tovaro_form::kMnuEnd);
  }
  HWND logbook = FindLogbook();
  if (!logbook) return false;
  if (step.rfind("move=", 0) == 0) {
    int x = 0, y = 0;
    if (std::sscanf(step.c_str() + 5, "%d,%d", &x, &y) != 2) return false;
    return SetWindowPos(logbook, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (step == "store") {
    return drive::Click(logbook, hamlogw::kStoreButton);
  }
  if (step == "close") {
    SendMessageA(logbook, WM_CLOSE, 0, 0);
    return true;
  }
  std::size_t equals = step.find('=');
  int field = std::atoi(step.substr(0, equals).c_str());
  if (equals == std::string::npos || field < 1 || field > hamlogw::kFormFields) return false;
  return drive::SetChildText(logbook, hamlogw::kFieldEditBase + field, step.substr(equals + 1));
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!RunStep(argv[i])) {
      std::fprintf(stderr, "hamlog-drive: step '%s' failed\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
