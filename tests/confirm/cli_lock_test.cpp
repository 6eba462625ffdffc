// tovaro-cli as a process: the command-line build and conversion take the
// program folder's lock, the one Tovaro takes (while another holds it they
// refuse and change nothing), and the tool's Japanese messages reach a
// terminal here in UTF-8.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/instance_lock.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

std::string Bin(const std::string& tool) {
  const char* dir = std::getenv("TOVARO_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + tool;
}

// Runs the tool; its exit code and what it printed.
int RunTool(const std::string& command, std::string& output) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CliLock, RefusesWhileTheProgramFolderIsTaken) {
  ScratchFolder folder("cli_lock");
  for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"}) CopyFixture(master, folder.path);
  WriteLogbook(folder.path + "Hamlog.hdb");
  WriteFile(folder.path + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + folder.path + "Hamlog.hdb\r\n");
  const std::string before = ReadFile(folder.path + "Tovaro.ini");
  // This process stands for a running Tovaro (or a first build) in the folder.
  const core::InstanceLock lock = core::AcquireInstanceLock(folder.path);
  ASSERT_TRUE(lock);
  for (const char* command : {"build", "convert-cty"}) {
    SCOPED_TRACE(command);
    std::string output;
    EXPECT_EQ(RunTool(Bin("tovaro-cli") + " " + command + " '" + folder.path + "'", output), 1) << output;
    EXPECT_NE(output.find("working in this program folder"), std::string::npos) << output;
    EXPECT_FALSE(Exists(folder.path + "DX_qsos.csv"));
    EXPECT_FALSE(Exists(folder.path + "JA_qsos.csv"));
    EXPECT_EQ(ReadFile(folder.path + "Tovaro.ini"), before);
  }
}

// The messages Tovaro shows in Shift-JIS, and the Shift-JIS path from
// Tovaro.ini they name, reach this system's terminal in UTF-8.
TEST(CliText, JapaneseMessagesArePrintedInUtf8) {
  ScratchFolder folder("cli_text");
  for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"}) CopyFixture(master, folder.path);
  const struct {
    std::string settings;
    const char8_t* says;
  } kCases[] = {
      {"", u8"データベースが設定されていません"},
      {"[DX_cfm]\r\nHamlog_hdb_dir=" + folder.path + "表.hdb\r\n", u8"表.hdb がありません"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.settings);
    WriteFile(folder.path + "Tovaro.ini", c.settings);
    std::string output;
    EXPECT_EQ(RunTool(Bin("tovaro-cli") + " build '" + folder.path + "'", output), 1) << output;
    EXPECT_NE(output.find(reinterpret_cast<const char*>(c.says)), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace confirm_test
