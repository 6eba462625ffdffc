// One program folder by other names: a drive letter mapped to the folder (as
// a substituted or network drive is), and Wine's drive Z: (the Unix root).
// What is started by another name meets Tovaro's lock as by the folder's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/app/tovaro_link_fixture.h"
#include "tests/support/other_names.h"

namespace {

using test::MainWindowLink;
using test::WaitFor;

int MainWindows() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM counter) {
        char caption[64] = "";
        GetWindowTextA(window, caption, sizeof caption);
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) == names::kFormWindowClass && std::string(caption) == tovaro_form::kCaption)
          ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

class FolderByTwoNames : public MainWindowLink {
 protected:
  // tovaro-cli COMMAND FOLDER: its exit code (STILL_ACTIVE when it hangs),
  // and what it printed in `output`.
  DWORD RunCli(const std::string& command, const std::string& folder, std::string& output) {
    const std::string printed = root_.path + "cli.txt";
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE file = CreateFileA(printed.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file;
    PROCESS_INFORMATION process{};
    // "." after the folder's backslash: a backslash before a quote would escape it.
    std::string line = "\"" + drive::ProgramFolder() + "tovaro-cli.exe\" " + command + " \"" + folder + ".\"";
    DWORD code = STILL_ACTIVE;
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
      if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
      if (code == STILL_ACTIVE) TerminateProcess(process.hProcess, 1);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    CloseHandle(file);
    output = test::ReadFile(printed);
    return code;
  }
};

TEST_F(FolderByTwoNames, TheOtherNameMeetsTheRunningTovarosLock) {
  WriteLog();
  const test::MappedDrive drive(app_);
  ASSERT_NE(drive.root, "") << "no drive letter could be mapped to " << app_;
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");

  const std::string by_z = test::ByDriveZ(app_);
  ASSERT_NE(by_z, "");
  for (const std::string& folder : {drive.root, by_z}) {
    SCOPED_TRACE(folder);
    // A second start by the other name ends at once, as any second start does.
    test::Process second;
    ASSERT_TRUE(second.Start("\"" + folder + "Tovaro.exe\""));
    EXPECT_TRUE(second.Ended(15000)) << "a second Tovaro runs in the folder";
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_EQ(MainWindows(), 1);
    // The build and the conversion by the other name refuse and change nothing.
    for (const char* command : {"build", "convert-cty"}) {
      std::string output;
      EXPECT_EQ(RunCli(command, folder, output), 1u) << command << ": " << output;
      EXPECT_NE(output.find("working in this program folder"), std::string::npos) << command << ": " << output;
      EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status) << command;
    }
  }
  EXPECT_TRUE(IsWindow(main_)) << "the running Tovaro goes on";
  PostMessageA(main_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tovaro_.Ended(10000));
  // Once Tovaro has ended, the same build by the same name runs.
  std::string output;
  EXPECT_EQ(RunCli("build", drive.root, output), 0u) << output;
}

}  // namespace
