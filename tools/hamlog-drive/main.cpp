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

#include "app/tovaro_form_ids.h"
#include "substitute/hamlogw_ids.h"
#include "core/names.h"

namespace {

HWND FindLogbook() { return FindWindowA(hamlogw::kWindowClass, nullptr); }

bool WaitForLogbook() {
  for (int i = 0; i < 300; ++i) {
    if (FindLogbook()) return true;
    Sleep(100);
  }
  return false;
}

bool RunStep(const std::string& step) {
  if (step == "wait") return WaitForLogbook();
  if (step.rfind("sleep=", 0) == 0) {
    Sleep(std::atoi(step.c_str() + 6));
    return true;
  }
  if (step == "tovaro-end") {
    HWND tovaro = FindWindowA(names::kFormWindowClass, tovaro_form::kCaption);
    return tovaro && PostMessageA(tovaro, WM_COMMAND, tovaro_form::kMnuEnd, 0);
  }
  HWND logbook = FindLogbook();
  if (!logbook) return false;
  if (step.rfind("move=", 0) == 0) {
    int x = 0, y = 0;
    if (std::sscanf(step.c_str() + 5, "%d,%d", &x, &y) != 2) return false;
    return SetWindowPos(logbook, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (step == "store") {
    SendMessageA(GetDlgItem(logbook, hamlogw::kStoreButton), BM_CLICK, 0, 0);
    return true;
  }
  if (step == "close") {
    SendMessageA(logbook, WM_CLOSE, 0, 0);
    return true;
  }
  std::size_t equals = step.find('=');
  int field = std::atoi(step.substr(0, equals).c_str());
  if (equals == std::string::npos || field < 1 || field > hamlogw::kFormFields) return false;
  HWND edit = GetDlgItem(logbook, hamlogw::kFieldEditBase + field);
  return edit && SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.c_str() + equals + 1));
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
