// The build as the program runs it: the fixture log in a real logbook file,
// read through the logbook libraries (the DLLs loaded by name on Windows),
// sorted by the real engine (RANKEL32.DLL loaded by name on Windows), in
// program folders with and without Japanese characters in their path.
#include <gtest/gtest.h>

#include "confirm/build.h"
#include "core/file_system.h"
#include "core/file_patterns.h"
#include "confirm/program_context.h"
#include "tests/confirm/support.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace confirm_test {
namespace {

// Natively the engine takes an argument that begins with "/" for an option,
// so there the program folder is named relative to the working directory.
struct WorkingFolder {
  explicit WorkingFolder(const std::string& folder) {
#if defined(_WIN32)
    app_dir = folder;
#else
    char here[4096];
    previous = getcwd(here, sizeof here) ? here : "/";
    EXPECT_EQ(chdir(folder.c_str()), 0);
    app_dir = "./";
#endif
  }
  ~WorkingFolder() {
#if !defined(_WIN32)
    EXPECT_EQ(chdir(previous.c_str()), 0);
#endif
  }
  std::string app_dir, previous;
};

class ProgramBuild : public testing::TestWithParam<std::string> {};

TEST_P(ProgramBuild, FixtureLogGivesTheHandWrittenStatusFiles) {
#if defined(_WIN32)
  ASSERT_EQ(GetACP(), 932u) << "the folder name must read as Japanese";
#endif
  ScratchFolder folder(GetParam());
  WriteLogbook(folder.path + "Hamlog.hdb");
  for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"}) CopyFixture(master, folder.path);
  WriteFile(folder.path + "Tovaro.ini",
            "[DX_cfm]\r\nHamlog_hdb_dir=" + folder.path + "Hamlog.hdb\r\nQSL_S_moji=N\r\n");
  {
    WorkingFolder inside(folder.path);
    core::Settings settings;
    core::SnapshotPaths paths;
    confirm::StatusTables tables;
    paths.app_dir = inside.app_dir;
    confirm::ProgramResources program;
    confirm::BuildContext ctx = confirm::ProgramContext(settings, paths, tables, program);
    std::vector<std::string> boxes;
    ctx.message_box = [&](const std::string& text) { boxes.push_back(text); };
    EXPECT_TRUE(confirm::BuildConfirmationLists(ctx));
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(ctx.stats.records, static_cast<long>(FixtureLog().size()));
  }
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  for (const std::string& name : core::PlatformFileSystem().ListFileNames(folder.path))
    EXPECT_FALSE(core::NameMatches(name, "??_cfm_??.csv")) << name;
  for (const char* companion : {".dx0", ".dx1", ".dx2", ".dx3", ".dx4", ".fdt", ".mst"})
    core::PlatformFileSystem().RemoveFile(folder.path + "Hamlog" + companion);
  core::PlatformFileSystem().RemoveFile(folder.path + "Hamlog.hdb");
}

// "ソ表": both characters end in the byte of a backslash (83 5C, 95 5C).
INSTANTIATE_TEST_SUITE_P(Folders, ProgramBuild,
                         testing::Values(std::string("plain"), std::string("\x83\x5C\x95\x5C")),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.index == 0 ? "Ascii" : "Japanese";
                         });

}  // namespace
}  // namespace confirm_test
