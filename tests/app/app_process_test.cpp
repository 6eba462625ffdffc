// Tovaro.exe as a process, started from a program folder with a Japanese name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_files.h"

namespace {

// Gives the folder of the running test program, including its trailing backslash, from which the
// fixture copies Tovaro.exe.
std::string ThisFolder() {
  char path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string text(path, n);
  return text.substr(0, text.rfind('\\') + 1);  // the build folder holds no Japanese name
}

// Polls every 50 ms, 400 times, so a window has about 20 seconds to appear.
HWND WaitForWindow(const char* window_class, const char* caption) {
  for (int i = 0; i < 400; ++i) {
    if (HWND found = FindWindowA(window_class, caption)) return found;
    Sleep(50);
  }
  return nullptr;
}

class TovaroProcess : public testing::Test {
 protected:
  // Each test runs a copy of the program from a sub-folder with a Japanese name under the scratch
  // folder.
  TovaroProcess() : root_("app") {
    folder_ = root_.path + "ソ表\\";
    test::MakeDir(folder_);
    CopyFileA((ThisFolder() + "Tovaro.exe").c_str(), (folder_ + "Tovaro.exe").c_str(), FALSE);
  }
  ~TovaroProcess() override {
    // A zero handle means Start never succeeded. Otherwise the process is ended, so a failed test
    // leaves none running.
    if (process_.hProcess) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
  }

  bool Start() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The path is quoted so it stays one argument. CreateProcessA gets a writable buffer because
    // it may change the command line.
    std::string command = "\"" + folder_ + "Tovaro.exe\"";
    // The working folder is the scratch root, so files that appear in folder_ show the program
    // uses its own location.
    return CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          root_.path.c_str(), &startup, &process_);
  }

  DWORD WaitForExit() {
    // Stays STILL_ACTIVE when the process has not ended within 20 seconds, which makes the
    // exit-code checks fail.
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process_.hProcess, 20000) == WAIT_OBJECT_0)
      GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  test::ScratchFolder root_;
  std::string folder_;
  PROCESS_INFORMATION process_{};
};

TEST_F(TovaroProcess, FirstRunOpensTheBuilderAndEndsWhenItCloses) {
  ASSERT_TRUE(Start());
  HWND builder = WaitForWindow("TovaroWindow", "DX_cfm");
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(test::ReadFile(folder_ + "Tovaro.ini"), "");
  EXPECT_EQ(test::ReadFile(folder_ + "Tovaro_posi.ini"), "");
  PostMessageA(builder, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(TovaroProcess, MainWindowStoresItsPositionWhenClosed) {
  // Unlike the first test, a status file is present, even though it is empty, and the main window
  // opens instead of the builder.
  test::WriteFile(folder_ + "DX_qsos.csv", "");
  ASSERT_TRUE(Start());
  HWND main_window = WaitForWindow("TovaroWindow", "Tovaro ver 2.13");
  ASSERT_NE(main_window, nullptr);
  PostMessageA(main_window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0u);
  std::string positions = test::ReadFile(folder_ + "Tovaro_posi.ini");
  EXPECT_EQ(positions.find("[Position_Tovaro]\r\nWindowState=0\r\nLeft="), 0u) << positions;
}

LRESULT CALLBACK PlainWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(w, m, wp, lp);
}

TEST_F(TovaroProcess, RunningLogbookGetsTheMessageAndNothingElse) {
  // A plain window of class TThwin stands for a running logbook.
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &PlainWindowProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "TThwin";
  RegisterClassA(&window_class);
  HWND logbook = CreateWindowA("TThwin", "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                               window_class.hInstance, nullptr);
  ASSERT_TRUE(Start());
  HWND box = WaitForWindow("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  char text[256] = "";
  // 0xFFFF is the id of the message box's text control.
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  EXPECT_STREQ(text, "Hamlog.exe を終了させて下さい。");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(WaitForExit(), 0u);
  DestroyWindow(logbook);
  // The program ended after the message without storing any window position.
  EXPECT_FALSE(test::Exists(folder_ + "Tovaro_posi.ini"));
}

}  // namespace
