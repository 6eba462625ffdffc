// tovaro-cli convert-cty as the operator runs it: what it prints and how it
// ends for a folder that is not there, a folder without copies, and a copy
// that cannot be converted. Native only: the tool runs as a process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/test_files.h"

namespace {

struct ToolRun {
  int exit_code = -1;
  std::string output;  // standard output and error together
};

ToolRun ConvertCty(const std::string& folder) {
  const char* bin = std::getenv("TOVARO_BIN_DIR");
  const std::string command =
      std::string(bin ? bin : ".") + "/tovaro-cli convert-cty '" + folder + "' 2>&1";
  ToolRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, got);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ConvertCtyTool, SaysWhatItDidAndFailsWhenItCouldNot) {
  test::ScratchFolder dir("cty-tool");
  const std::string empty = dir.path + "empty";
  test::MakeDir(empty);
  const std::string broken = dir.path + "broken/";
  test::MakeDir(broken);
  test::MakeDir(broken + "cty_dat");
  test::MakeDir(broken + "cty_dat/dat");
  test::MakeDir(broken + "cty_dat/csv");
  test::MakeDir(broken + "cty_dat/dat/cty2024.dat");  // a folder under a copy's name
  test::WriteFile(broken + "cty_dat/csv/cty2024.csv", "earlier\r\n");
  // A copy that gives no exact call, beside one named by year and month.
  const std::string hollow = dir.path + "hollow/";
  test::MakeDir(hollow);
  test::MakeDir(hollow + "cty_dat");
  test::MakeDir(hollow + "cty_dat/dat");
  test::MakeDir(hollow + "cty_dat/csv");
  test::WriteFile(hollow + "cty_dat/dat/cty2024.dat", std::string(300, '\0'));
  test::WriteFile(hollow + "cty_dat/csv/cty2024.csv", "earlier\r\n");
  const std::string dated = dir.path + "dated/";
  test::MakeDir(dated);
  test::MakeDir(dated + "cty_dat");
  test::MakeDir(dated + "cty_dat/dat");
  test::WriteFile(dated + "cty_dat/dat/cty2612.dat", "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2XX;");
  struct Case {
    std::string folder;
    int exit_code;
    std::string says;
  } cases[] = {
      {"", 1, "no such folder"},  // not the root folder
      {dir.path + "missing", 1, "no such folder"},
      {empty, 0, "nothing converted: no country-file copy"},
      {broken, 1, broken + "cty_dat/dat/cty2024.dat: not converted"},
      {hollow, 1, hollow + "cty_dat/dat/cty2024.dat: no exact call in it"},
      {dated, 0, "ctyN.dat with N from 1913 to 2500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const ToolRun run = ConvertCty(c.folder);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  EXPECT_EQ(test::ReadFile(broken + "cty_dat/csv/cty2024.csv"), "earlier\r\n");
  EXPECT_EQ(test::ReadFile(hollow + "cty_dat/csv/cty2024.csv"), "earlier\r\n");
}

}  // namespace
