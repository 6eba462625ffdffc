// The whole build over the in-memory logbook and a faithful fake engine,
// checked against status files written by hand.
#include "confirm/build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/file_system.h"
#include "core/mode_groups.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::BuildConfirmationLists;

const std::vector<Qso>& kFixtureLog = FixtureLog();

struct BuildTest : testing::Test {
  ScratchFolder folder;
  Harness h{folder.path};
  void SetUp() override {
    CopyFixture("DX_cfm.mas", folder.path);
    CopyFixture("JA_cfm.mas", folder.path);
    h.ctx.load_settings = [](core::Settings& s) { s.qsl_s_moji = "N"; };
    SetLog(kFixtureLog);
  }
  std::string Out(const std::string& name) { return ReadFile(folder.path + name); }
};

TEST_F(BuildTest, FixtureLogGivesTheHandWrittenStatusFiles) {
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(Out("DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(Out("JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  EXPECT_TRUE(h.boxes.empty());
  for (const char* work : {"DX_cfm_01.csv", "DX_cfm_02.csv", "DX_cfm_03.csv", "JA_cfm_01.csv",
                           "JA_cfm_02.csv", "JA_cfm_03.csv", "DX_qsos.csv.new",
                           "JA_qsos.csv.new", "qsos_pair.new"})
    EXPECT_FALSE(Exists(folder.path + work)) << work;
  // The shared tables hold what was saved, band 16 included.
  EXPECT_EQ(h.tables.dx.rows.size(), 3u);
  EXPECT_EQ(h.tables.dx.rows[2].Cell(16, 4), '1');
  EXPECT_EQ(h.ctx.stats.records, 16);
  EXPECT_EQ(h.ctx.stats.lists[0].qso_lines, 10);
  EXPECT_EQ(h.ctx.stats.lists[1].qso_lines, 7);
}

// The file system's table, counting what is pushed to the disk.
struct CountingFlush : core::PlatformFiles {
  bool FlushToDisk(std::FILE* file) const override {
    ++flushes;
    return core::PlatformFiles::FlushToDisk(file);
  }
  void SyncFolder(const std::string& dir) const override {
    ++folder_syncs;
    core::PlatformFiles::SyncFolder(dir);
  }
  mutable int flushes = 0, folder_syncs = 0;
};

// The lists a build writes for its own next step and removes again never
// wait for the disk: of its files only the status pair is pushed there (the
// two files and the marker, and the folder after the marker, the moves and
// the marker's removal).
TEST_F(BuildTest, OnlyTheStatusFilesArePushedToTheDisk) {
  const CountingFlush files;
  h.ctx.files = &files;
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(Out("DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(files.flushes, 3);
  EXPECT_EQ(files.folder_syncs, 3);
}

TEST_F(BuildTest, LogbookCallsFollowTheCountThenReadOrder) {
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(TheFakeLog().calls, (std::vector<std::string>{"dbf_open", "dbf_rcount", "dbf_close",
                                                          "HamlogOpen", "HamlogClose"}));
}

// The sort runs inside the program folder with relative names, so no
// character of the folder's path reaches the engine's command language, and
// its work files carry the list's name.
TEST_F(BuildTest, SortCommandsNameTheListsRelativeToTheProgramFolder) {
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(TheFakeEngine().commands,
            (std::vector<std::string>{"/k(2:20)  /TDX_cfm  'DX_cfm_01.csv'  'DX_cfm_02.csv'",
                                      "/k(2:20)  /TJA_cfm  'JA_cfm_01.csv'  'JA_cfm_02.csv'"}));
}

TEST_F(BuildTest, BusyEngineIsCalledAgainWithAFreshCommandAndMessagesPumped) {
  TheFakeEngine().busy_answers = 3;
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  const auto& commands = TheFakeEngine().commands;
  ASSERT_EQ(commands.size(), 5u);
  for (const std::string& c : commands) EXPECT_EQ(c.substr(0, 12), "/k(2:20)  /T");
  EXPECT_EQ(h.pumps, 5);  // once before every call
  EXPECT_EQ(Out("DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
}

TEST_F(BuildTest, EmptyLogRunsNoSortAndLeavesEveryEntityBlank) {
  SetLog({{"JA1ABC", "4.5", "CW", "1001  ", "J *"}});
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_TRUE(TheFakeEngine().commands.empty());
  std::string blank_cells;
  for (int i = 0; i < 90; ++i) blank_cells += ", ";
  blank_cells += "\r\n";
  std::string dx = Out("DX_qsos.csv");
  EXPECT_EQ(std::count(dx.begin(), dx.end(), '\n'), 3);
  for (std::size_t at = 0; at < dx.size(); at = dx.find('\n', at) + 1)
    EXPECT_EQ(dx.substr(at + 43, 182), blank_cells);
  std::string ja = Out("JA_qsos.csv");
  EXPECT_EQ(std::count(ja.begin(), ja.end(), '\n'), 3);
}

// The operator's own mode texts count in their group, and the build records
// which texts it counted with.
TEST_F(BuildTest, OperatorModeTextsCountInTheirGroupAndTheBuildRecordsThem) {
  SetLog({{"K1ABC", "14.074", "FT8", "601A  ", "J  "}, {"VK2ABC", "7.074", "FT4", "779A  ", "J *"}});
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(h.tables.dx.rows[1].Cell(5, 5), ' ');
  EXPECT_EQ(Out("Tovaro.ini"), "<missing>");  // a folder without groups gets no record

  vocab::ModeGroups groups;
  groups.added[4] = {"FT8", "FT4"};
  h.ctx.mode_groups = groups;
  const bool built = BuildConfirmationLists(h.ctx);
  ASSERT_TRUE(built);
  EXPECT_EQ(h.tables.dx.rows[1].Cell(5, 5), '0');  // K, 14 MHz, PSK
  EXPECT_EQ(h.tables.dx.rows[2].Cell(3, 5), '1');  // VK, 7 MHz, PSK
  EXPECT_NE(Out("Tovaro.ini").find("Mode_groups_built=PSK=FT4,FT8"), std::string::npos);
}

// A text added to the last group counts as one added to the first.
TEST_F(BuildTest, TextsAddedToTheFirstAndTheLastGroupCount) {
  SetLog({{"K1ABC", "14.230", "EASYPAL", "601A  ", "J  "}, {"VK2ABC", "7.010", "QCW", "779A  ", "J *"}});
  vocab::ModeGroups groups;
  groups.added[0] = {"QCW"};
  groups.added[5] = {"EASYPAL"};
  h.ctx.mode_groups = groups;
  ASSERT_TRUE(BuildConfirmationLists(h.ctx));
  EXPECT_EQ(h.tables.dx.rows[1].Cell(5, 6), '0');  // K, 14 MHz, SSTV
  EXPECT_EQ(h.tables.dx.rows[2].Cell(3, 1), '1');  // VK, 7 MHz, CW
}

// Every failure leaves the previous status files and shared tables as they
// were and deletes the work files.
struct FailureCase {
  const char* what;
  std::function<void(const std::string& folder, Harness&)> arrange;
  std::string message_part;
};

TEST(BuildFailure, ReportsAndKeepsThePreviousStatus) {
  const std::vector<FailureCase> cases = {
      {"missing DX master",
       [](const std::string& d, Harness&) { core::PlatformFileSystem().RemoveFile(d + "DX_cfm.mas"); },
       "DX_cfm.mas がありません"},
      {"missing JA master",
       [](const std::string& d, Harness&) { core::PlatformFileSystem().RemoveFile(d + "JA_cfm.mas"); },
       "JA_cfm.mas がありません"},
      {"failing sort",
       [](const std::string&, Harness&) {
         TheFakeEngine().result = 2001;
         TheFakeEngine().message = "入力ファイルがありません";
       },
       "（結果コード 2001）\r\n入力ファイルがありません"},
      {"engine not loadable",
       [](const std::string&, Harness& h) {
         h.ctx.bind_rankel = [](std::string& why) -> RankelFn {
           why = "見つかりません";
           return nullptr;
         };
       },
       "RANKEL32.DLL を読み込めません。見つかりません"},
      {"missing database",
       [](const std::string& d, Harness&) { core::PlatformFileSystem().RemoveFile(d + "Hamlog.hdb"); },
       "Hamlog.hdb がありません"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    Harness h(folder.path);
    for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"}) CopyFixture(master, folder.path);
    CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");
    CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
    ASSERT_TRUE(confirm::LoadStatusFiles(h.ctx));
    SetLog(kFixtureLog);
    c.arrange(folder.path, h);

    EXPECT_FALSE(BuildConfirmationLists(h.ctx));
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_NE(h.boxes[0].find(c.message_part), std::string::npos) << h.boxes[0];
    for (const char* status : {"DX_qsos.csv", "JA_qsos.csv"})
      EXPECT_EQ(ReadFile(folder.path + status),
                ReadFile(FixturePath(std::string("expected_") + status)));
    EXPECT_FALSE(Exists(folder.path + "DX_cfm_01.csv"));
    EXPECT_FALSE(Exists(folder.path + "JA_cfm_01.csv"));
    // What the end of the program saves is still the previous status.
    EXPECT_TRUE(confirm::FinishBuild(h.ctx));
    EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  }
}

TEST_F(BuildTest, ReductionKeepsTheLastLineOfEveryCodeBandAndMode) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\"601A  \",\"03\",\"01\",\"0\"\r\n", "\"601A  \",\"03\",\"01\",\"0\"\r\n"},
      {"\"601A  \",\"03\",\"01\",\"0\"\r\n\"601A  \",\"03\",\"01\",\"0\"\r\n"
       "\"601A  \",\"03\",\"01\",\"1\"\r\n\"601A  \",\"03\",\"02\",\"0\"\r\n",
       "\"601A  \",\"03\",\"01\",\"1\"\r\n\"601A  \",\"03\",\"02\",\"0\"\r\n"},
      {"\"601A  \",\"03\",\"01\",\"0\"\n\"601A  \",\"03\",\"01\",\"0\"\n"
       "\"601A  \",\"03\",\"01\",\"0\"",
       "\"601A  \",\"03\",\"01\",\"0\"\r\n"},
      {"", ""},
  };
  for (const auto& [sorted, reduced] : cases) {
    WriteFile(folder.path + "DX_cfm_02.csv", sorted);
    ASSERT_TRUE(confirm::ReduceList(h.ctx, confirm::kDxList));
    EXPECT_EQ(Out("DX_cfm_03.csv"), reduced) << sorted;
  }
}

TEST_F(BuildTest, ApplyingFillsOnlyEmptyCellsOfKnownCodes) {
  confirm::BuildTables tables;
  ASSERT_TRUE(confirm::LoadDxMaster(h.ctx, tables));
  confirm::StatusTable& dx = tables.For(confirm::kDxList);
  dx.rows[1].Cell(3, 1) = '0';
  WriteFile(folder.path + "DX_cfm_03.csv",
            "\"601A  \",\"03\",\"01\",\"1\"\r\n"    // cell already set: stays 0
            "\" 601A \",\"05\",\"02\",\"1\"\r\n"    // codes compared trimmed
            "\"999Z  \",\"05\",\"02\",\"1\"\r\n"    // unknown code: dropped
            "\"779A  \",\"16\",\"06\",\"0\"\r\n"    // band 16 held
            "\"779A  \",\"17\",\"06\",\"0\"\r\n"    // no such band: dropped
            "\"779A  \",\"05\",\"07\",\"0\"\r\n");  // no such mode: dropped
  ASSERT_TRUE(confirm::ApplyList(h.ctx, confirm::kDxList, dx));
  EXPECT_EQ(dx.rows[1].Cell(3, 1), '0');
  EXPECT_EQ(dx.rows[1].Cell(5, 2), '1');
  EXPECT_EQ(dx.rows[2].Cell(16, 6), '0');
  int set = 0;
  for (const confirm::EntityRow& row : dx.rows)
    set += static_cast<int>(
        std::count_if(row.cells.begin(), row.cells.end(), [](char c) { return c != ' '; }));
  EXPECT_EQ(set, 3);
}

TEST_F(BuildTest, MissingMasterMessageStartsWithTheProgramFolder) {
  core::PlatformFileSystem().RemoveFile(folder.path + "DX_cfm.mas");
  EXPECT_FALSE(BuildConfirmationLists(h.ctx));
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0], folder.path + "DX_cfm.mas がありません");
  EXPECT_FALSE(Exists(folder.path + "DX_qsos.csv"));
}

}  // namespace
}  // namespace confirm_test
