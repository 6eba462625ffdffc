// The build as the program runs it (the logbook libraries and the real sort
// engine) over damaged inputs. A build that cannot read what it needs says
// which file and why, returns false, and leaves the status files of the
// build before byte for byte, with no work or new files behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "confirm/build.h"
#include "core/file_system.h"
#include "core/file_patterns.h"
#include "confirm/program_context.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

struct Program {
  explicit Program(const std::string& leaf) : folder(leaf) {
    for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"}) CopyFixture(master, folder.path);
    WriteLogbook(folder.path + "Hamlog.hdb");
    WriteSettings("[DX_cfm]\r\nHamlog_hdb_dir=" + folder.path + "Hamlog.hdb\r\nQSL_S_moji=N\r\n");
  }
  ~Program() {
    std::error_code ignored;
    for (const char* name : {"Hamlog.hdb", "DX_cfm.mas", "JA_cfm.mas"})
      std::filesystem::remove_all(folder.path + name, ignored);
  }
  void WriteSettings(const std::string& text) { WriteFile(folder.path + "Tovaro.ini", text); }
  void MakeFolder(const std::string& name) {
    core::PlatformFileSystem().RemoveFile(folder.path + name);
    std::filesystem::create_directory(folder.path + name);
  }

  // One build in a fresh state, as a new start of the program makes it.
  bool Build() {
    boxes.clear();
    core::Settings settings;
    core::SnapshotPaths paths;
    confirm::StatusTables tables;
    paths.app_dir = folder.path;
    confirm::ProgramResources program;
    confirm::BuildContext ctx = confirm::ProgramContext(settings, paths, tables, program);
    ctx.message_box = [this](const std::string& text) { boxes.push_back(text); };
    return confirm::BuildConfirmationLists(ctx);
  }
  std::string Status(const char* name) const { return ReadFile(folder.path + name); }
  // Anything a build may leave behind when it stops.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    for (const std::string& name : core::PlatformFileSystem().ListFileNames(folder.path))
      for (const char* pattern : {"??_cfm_??.csv", "??_cfm_rankelwk.???", "??_qsos.csv.new",
                                  "qsos_pair.new"})
        if (core::NameMatches(name, pattern)) found.push_back(name);
    return found;
  }

  ScratchFolder folder;
  std::vector<std::string> boxes;
};

std::string Cut(const std::string& bytes, std::size_t size) { return bytes.substr(0, size); }

struct Damage {
  const char* what;
  std::function<void(Program&)> arrange;
  std::string message_part;  // the file it names and why
};

TEST(DamagedInput, IsReportedAndLeavesTheStatusFilesAsTheyWere) {
  const std::string db = "Hamlog.hdb";
  const std::vector<Damage> cases = {
      {"empty database", [&](Program& p) { WriteFile(p.folder.path + db, ""); },
       "Hamlog.hdb を読み込めません"},
      {"database cut inside its header",
       [&](Program& p) { WriteFile(p.folder.path + db, Cut(ReadFile(p.folder.path + db), 40)); },
       "Hamlog.hdb を読み込めません"},
      {"text file as database",
       [&](Program& p) { WriteFile(p.folder.path + db, "\"JA1ABC\",\"2024/01/02\"\r\n"); },
       "Hamlog.hdb を読み込めません"},
      // Windows cannot open a folder as a file at all, so there it is missing.
      {"folder as database", [&](Program& p) { p.MakeFolder(db); }, "Hamlog.hdb "},
      {"no Tovaro.ini", [](Program& p) { core::PlatformFileSystem().RemoveFile(p.folder.path + "Tovaro.ini"); },
       "データベースが設定されていません"},
      {"Tovaro.ini without a database",
       [](Program& p) { p.WriteSettings("[DX_cfm]\r\nQSL_S_moji=N\r\n"); },
       "データベースが設定されていません"},
      {"empty DX master", [](Program& p) { WriteFile(p.folder.path + "DX_cfm.mas", ""); },
       "DX_cfm.mas に使える行がありません"},
      {"DX master of its header lines only",
       [](Program& p) { WriteFile(p.folder.path + "DX_cfm.mas", "header\r\nheader\r\n"); },
       "DX_cfm.mas に使える行がありません"},
      {"folder as DX master", [](Program& p) { p.MakeFolder("DX_cfm.mas"); }, "DX_cfm.mas "},
      {"empty JA master", [](Program& p) { WriteFile(p.folder.path + "JA_cfm.mas", ""); },
       "JA_cfm.mas に使える行がありません"},
      {"JA master of blank lines",
       [](Program& p) { WriteFile(p.folder.path + "JA_cfm.mas", "\r\n ,\r\n\r\n"); },
       "JA_cfm.mas に使える行がありません"},
      {"JA master with CR-only line ends",
       [](Program& p) { WriteFile(p.folder.path + "JA_cfm.mas", "01,Hokkaido\r02,Aomori\r"); },
       "JA_cfm.mas に使える行がありません"},
      // The message names the list that could not be made, not the other.
      {"DX QSO list cannot be made", [](Program& p) { p.MakeFolder("DX_cfm_01.csv"); },
       "DX_cfm_01.csv を作成できません"},
      {"JA QSO list cannot be made", [](Program& p) { p.MakeFolder("JA_cfm_01.csv"); },
       "JA_cfm_01.csv を作成できません"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    Program p("damaged");
    ASSERT_TRUE(p.Build()) << testing::PrintToString(p.boxes);
    const std::string dx = p.Status("DX_qsos.csv"), ja = p.Status("JA_qsos.csv");
    ASSERT_NE(dx.find(",1,"), std::string::npos);

    c.arrange(p);
    EXPECT_FALSE(p.Build());
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_NE(p.boxes[0].find(c.message_part), std::string::npos) << p.boxes[0];
    EXPECT_EQ(p.Status("DX_qsos.csv"), dx);
    EXPECT_EQ(p.Status("JA_qsos.csv"), ja);
    EXPECT_EQ(p.Leftovers(), std::vector<std::string>{});
  }
}

// A logbook that opens but holds no record is an empty log, not a damaged
// one: every entity is blank, and that is the truth.
TEST(DamagedInput, EmptyLogThatOpensGivesBlankStatus) {
  Program p("empty-log");
  WriteLogbook(p.folder.path + "Hamlog.hdb", {});
  EXPECT_TRUE(p.Build());
  EXPECT_EQ(p.boxes, std::vector<std::string>{});
  EXPECT_EQ(p.Status("DX_qsos.csv").find(",1,"), std::string::npos);
  EXPECT_EQ(p.Status("DX_qsos.csv").find(",0,"), std::string::npos);
}

// Control bytes in a code would end or split the engine's text input; they
// become blanks, the record finds no entity, and every other record counts.
TEST(DamagedInput, ControlBytesInACodeDoNotBreakTheBuild) {
  Program clean("clean");
  ASSERT_TRUE(clean.Build());
  for (const char* code : {"10\x1A" "1  ", "\x1A", "1\r\n01  ", "\x1A" "001  "}) {
    SCOPED_TRACE(testing::PrintToString(std::string(code)));
    Program p("control");
    std::vector<Qso> log = FixtureLog();
    log.insert(log.begin() + 1, {"JA1ZZZ", "7.025", "CW", code, "J *"});
    log.push_back({"K1ZZZ", "14.025", "CW", code, "J *"});
    WriteLogbook(p.folder.path + "Hamlog.hdb", log);
    EXPECT_TRUE(p.Build()) << testing::PrintToString(p.boxes);
    EXPECT_EQ(p.Status("JA_qsos.csv"), clean.Status("JA_qsos.csv"));
  }
}

// Characters of the engine's command language in the program folder's path
// ("'" quotes a name, "@" names a parameter file) reach the engine no more.
TEST(DamagedInput, ProgramFolderWithQuoteAndAtSign) {
  Program p("it's @home");
  EXPECT_TRUE(p.Build()) << testing::PrintToString(p.boxes);
  EXPECT_EQ(p.Status("DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(p.Status("JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  EXPECT_EQ(p.Leftovers(), std::vector<std::string>{});
}

// What a killed build leaves is put right by the next one: the engine's
// work files and the lists go, a pair of status files stopped between its
// renames is finished, one stopped before its marker is dropped.
TEST(DamagedInput, NextBuildTidiesWhatAKilledOneLeft) {
  Program p("tidy");
  ASSERT_TRUE(p.Build());
  const std::string dx = p.Status("DX_qsos.csv"), ja = p.Status("JA_qsos.csv");
  const std::string& d = p.folder.path;

  WriteFile(d + "DX_cfm_rankelwk.000", std::string(100000, 'x'));
  WriteFile(d + "JA_cfm_rankelwk.012", "x");
  WriteFile(d + "DX_cfm_02.csv", "x");
  WriteFile(d + "JA_qsos.csv.new", "half a new file");  // no marker: never finished
  confirm::TidyProgramFolder(core::PlatformFileSystem(), d);
  EXPECT_EQ(p.Leftovers(), std::vector<std::string>{});
  EXPECT_EQ(p.Status("JA_qsos.csv"), ja);

  // Stopped between the renames: DX is new, JA's new file waits.
  WriteFile(d + "DX_qsos.csv", "new dx\r\n");
  WriteFile(d + "JA_qsos.csv.new", "new ja\r\n");
  WriteFile(d + "qsos_pair.new", "");
  confirm::TidyProgramFolder(core::PlatformFileSystem(), d);
  EXPECT_EQ(p.Status("DX_qsos.csv"), "new dx\r\n");
  EXPECT_EQ(p.Status("JA_qsos.csv"), "new ja\r\n");
  EXPECT_EQ(p.Leftovers(), std::vector<std::string>{});

  ASSERT_TRUE(p.Build());
  EXPECT_EQ(p.Status("DX_qsos.csv"), dx);
  EXPECT_EQ(p.Status("JA_qsos.csv"), ja);
}

}  // namespace
}  // namespace confirm_test
