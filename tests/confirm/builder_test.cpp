// The builder window's steps over its form: load, Open, Start, Back and
// Check1, on the in-memory logbook and the fake engine, with the settings in
// a real Tovaro.ini of the scratch folder.
#include "confirm/builder.h"

#include <gtest/gtest.h>

#include "confirm/file_system.h"
#include "confirm/shorten_path.h"
#include "confirm/status_tables.h"
#include "core/settings.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::BuilderForm;
using confirm::TextColour;

struct BuilderTest : testing::Test {
  ScratchFolder folder{"builder"};
  Harness h{folder.path};
  BuilderForm form;
  int shows = 0;

  void SetUp() override {
    CopyFixture("DX_cfm.mas", folder.path);
    CopyFixture("JA_cfm.mas", folder.path);
    h.ctx.load_settings = [](SessionState& s) { LoadSettings(s); };
    SetLog(FixtureLog());
    confirm::DxStatusTable() = {};
    confirm::JaStatusTable() = {};
  }
  void Settings(const std::string& dx_cfm_keys) {
    WriteFile(folder.path + "Tovaro.ini", "[DX_cfm]\r\n" + dx_cfm_keys);
  }
  std::string Ini() { return ReadFile(folder.path + "Tovaro.ini"); }
  bool Start() {
    return confirm::StartBuild(h.ctx, form, [&] { ++shows; });
  }
  // A database in a folder of its own, with or without the logbook's master.
  ScratchFolder logs[2] = {ScratchFolder("logs1"), ScratchFolder("logs2")};
  std::string Database(int which, bool with_master) {
    const std::string& dir = logs[which].path;
    WriteFile(dir + "Hamlog.hdb", "");
    if (with_master) WriteFile(dir + "Hamlog.mst", "");
    return dir + "Hamlog.hdb";
  }
};

TEST_F(BuilderTest, FirstRunAsksForTheDatabaseWithStartAndBackDisabled) {
  Settings("QSL_Q_moji= Q \r\n");
  h.state.hdb_path.clear();
  confirm::LoadBuilderForm(h.state, form);
  EXPECT_EQ(form.lbl_In_f1, "Hamlog.hdb を指定する");
  EXPECT_EQ(form.lbl_In_f1_colour, TextColour::kRed);
  EXPECT_FALSE(form.start_enabled);
  EXPECT_FALSE(form.back_enabled);
  EXPECT_TRUE(form.open_enabled);
  EXPECT_EQ(form.txtQSL_Q, "Q");
  EXPECT_FALSE(form.check1);
}

TEST_F(BuilderTest, RememberedDatabaseIsShownAndReadyToBuild) {
  const std::string database = Database(0, true);
  Settings("Hamlog_hdb_dir=" + database + "\r\nDX_cfm_auto_flag=1\r\n");
  WriteFile(folder.path + "DX_qsos.csv", "");
  confirm::LoadBuilderForm(h.state, form);
  EXPECT_EQ(h.state.hdb_read_path, database);
  EXPECT_EQ(form.lbl_In_f1, confirm::ShortenPath(database, 34));
  EXPECT_EQ(form.lbl_In_f1_colour, TextColour::kBlue);
  EXPECT_EQ(form.lblOut_f1, confirm::ShortenPath(folder.path + "DX_qsos.csv", 34));
  EXPECT_TRUE(form.start_enabled);
  EXPECT_TRUE(form.back_enabled);
  EXPECT_TRUE(form.check1);
  EXPECT_FALSE(h.state.hdb_stamp.empty());
}

TEST_F(BuilderTest, AChoiceWithoutTheMasterKeepsStartDisabledForTheWindowsLife) {
  Settings("");
  h.state.hdb_path.clear();
  confirm::LoadBuilderForm(h.state, form);
  confirm::OpenDatabase(h.ctx, form, Database(0, false));
  EXPECT_FALSE(form.start_enabled);
  EXPECT_EQ(form.lbl_In_r1, "");
  const std::string good = Database(1, true);
  confirm::OpenDatabase(h.ctx, form, good);
  EXPECT_FALSE(form.start_enabled);
  EXPECT_EQ(form.lbl_In_r1, "") << "the count is left as it was";
  EXPECT_EQ(form.missing_master_count, 1);
  EXPECT_FALSE(Start()) << "nothing builds behind a disabled Start";
  // The choice is stored all the same.
  EXPECT_NE(Ini().find("Hamlog_hdb_dir=" + good + "\r\n"), std::string::npos) << Ini();
}

TEST_F(BuilderTest, AChoiceWithTheMasterShowsItsCountRightAligned) {
  Settings("");
  confirm::LoadBuilderForm(h.state, form);
  form.lblMsg = " 処理終了";
  std::vector<Qso> log(1234, FixtureLog()[0]);
  SetLog(log);
  const std::string database = Database(0, true);
  confirm::OpenDatabase(h.ctx, form, database);
  EXPECT_TRUE(form.start_enabled);
  EXPECT_EQ(form.lbl_In_r1, "  1234");
  EXPECT_EQ(form.selected_count, "1234");
  EXPECT_EQ(form.selected_folder, logs[0].path);
  EXPECT_EQ(h.state.hdb_read_path, database);
  EXPECT_EQ(form.lblMsg, "");
}

TEST_F(BuilderTest, TypedMarkServesTheBuildAndIsStoredOnlyByBack) {
  Settings("Hamlog_hdb_dir=" + h.state.hdb_path + "\r\n");
  confirm::LoadBuilderForm(h.state, form);
  form.txtQSL_S = " N ";
  ASSERT_TRUE(Start());
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  EXPECT_EQ(form.lblMsg, " 処理終了");
  EXPECT_TRUE(form.open_enabled && form.start_enabled && form.back_enabled);
  EXPECT_GE(shows, 2);
  EXPECT_EQ(h.state.qsl_s_moji, "") << "the stored marks are back in memory";
  EXPECT_NE(Ini().find("MakeDat=1\r\n"), std::string::npos) << Ini();
  EXPECT_NE(Ini().find("QSL_S_moji=\r\n"), std::string::npos) << Ini();

  ASSERT_TRUE(confirm::BackRequested(h.ctx, form));
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << Ini();
  EXPECT_EQ(h.state.hdb_read_path, "");
  EXPECT_EQ(form.lbl_In_f1, "");
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
}

TEST_F(BuilderTest, FailedBuildLeavesTheStatusFilesAndReenablesTheButtons) {
  Settings("Hamlog_hdb_dir=" + h.state.hdb_path + "\r\n");
  WriteFile(folder.path + "DX_qsos.csv", "earlier");
  confirm::RemoveFile(folder.path + "JA_cfm.mas");
  confirm::LoadBuilderForm(h.state, form);
  EXPECT_FALSE(Start());
  EXPECT_EQ(h.boxes, std::vector<std::string>{folder.path + "JA_cfm.mas がありません"});
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), "earlier");
  EXPECT_TRUE(form.open_enabled && form.start_enabled && form.back_enabled);
  EXPECT_EQ(form.lblMsg, "") << "a failed build is not reported as done";
  EXPECT_EQ(Ini().find("MakeDat=1"), std::string::npos);
}

TEST_F(BuilderTest, FailedFirstBuildKeepsBackDisabled) {
  Settings("Hamlog_hdb_dir=" + h.state.hdb_path + "\r\n");
  confirm::RemoveFile(folder.path + "DX_cfm.mas");
  confirm::LoadBuilderForm(h.state, form);
  EXPECT_FALSE(Start());
  EXPECT_FALSE(form.back_enabled) << "no status file to go back to";
  EXPECT_FALSE(Exists(folder.path + "DX_qsos.csv"));
}

// The engine lets window messages through while it sorts: a Back clicked
// then waits for the build and is taken when it has ended.
TEST_F(BuilderTest, BackDuringABuildIsTakenWhenTheBuildEnds) {
  Settings("Hamlog_hdb_dir=" + h.state.hdb_path + "\r\n");
  confirm::LoadBuilderForm(h.state, form);
  form.txtQSL_S = "N";
  bool went_at_once = true;
  h.ctx.pump_messages = [&] {
    if (form.pending == confirm::PendingClose::kNone) went_at_once = confirm::BackRequested(h.ctx, form);
  };
  ASSERT_TRUE(Start());
  EXPECT_FALSE(went_at_once);
  EXPECT_EQ(form.pending, confirm::PendingClose::kBack);
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  confirm::FinishBack(h.ctx, form);
  EXPECT_EQ(form.pending, confirm::PendingClose::kNone);
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << Ini();
}

TEST_F(BuilderTest, BackWithoutLoadedStatusLeavesTheStatusFilesAlone) {
  Settings("");
  WriteFile(folder.path + "DX_qsos.csv", "kept");
  confirm::LoadBuilderForm(h.state, form);
  ASSERT_TRUE(confirm::BackRequested(h.ctx, form));
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), "kept");
}

TEST_F(BuilderTest, Check1StoresAutoFlagAtOnce) {
  Settings("");
  confirm::LoadBuilderForm(h.state, form);
  confirm::Check1Click(h.state, form, true);
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=1\r\n"), std::string::npos) << Ini();
  confirm::Check1Click(h.state, form, false);
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=0\r\n"), std::string::npos) << Ini();
  EXPECT_FALSE(form.check1);
}

}  // namespace
}  // namespace confirm_test
