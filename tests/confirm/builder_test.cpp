// The builder window's steps over its form: load, Open, Start, Back and
// Check1, on the in-memory logbook and the fake engine, with the settings in
// a real Tovaro.ini of the scratch folder.
#include "confirm/builder.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "core/file_system.h"
#include "confirm/shorten_path.h"
#include "confirm/status_tables.h"
#include "core/messages.h"
#include "core/settings.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::BuilderForm;
using confirm::TextColour;

// Fixture for the builder window's tests. Each test gets its own scratch folder with both masters
// and a Tovaro.ini, a harness on that folder, a fresh form, and a count of the build's show
// callbacks. Members are built in declaration order, so h can take folder's path.
struct BuilderTest : testing::Test {
  ScratchFolder folder{"builder"};
  Harness h{folder.path};
  BuilderForm form;
  int shows = 0;

  void SetUp() override {
    CopyFixture("DX_cfm.mas", folder.path);
    CopyFixture("JA_cfm.mas", folder.path);
    // Load and save go through the real Tovaro.ini in the program folder, so a test checks what
    // was stored by reading the file back with Ini() rather than the in-memory settings.
    h.ctx.load_settings = [this](core::Settings& s) { core::LoadSettings(h.paths.app_dir, s); };
    h.ctx.save_settings = [this](const core::Settings& s) { core::SaveSettings(h.paths.app_dir, s); };
    // The fake engine reads the fixture log, and the status tables are emptied. A test that needs
    // another log calls SetLog again before the step that reads it.
    SetLog(FixtureLog());
    h.tables = {};
  }
  // Replaces the whole file with a [DX_cfm] section. The keys passed in must carry their own CRLF
  // endings, and an empty argument leaves only the section line.
  void Settings(const std::string& dx_cfm_keys) {
    WriteFile(folder.path + "Tovaro.ini", "[DX_cfm]\r\n" + dx_cfm_keys);
  }
  std::string Ini() { return ReadFile(folder.path + "Tovaro.ini"); }
  // Returns what StartBuild returns. The callback passed in only counts how often the build asks
  // the window to show, which one test expects to happen at least twice.
  bool Start() {
    return confirm::StartBuild(h.ctx, form, [&] { ++shows; });
  }
  // A database in a folder of its own, with or without the logbook's master.
  ScratchFolder logs[2] = {ScratchFolder("logs1"), ScratchFolder("logs2")};
  // Writes an empty Hamlog.hdb into logs[which], and a Hamlog.mst beside it when with_master is
  // set. It returns the hdb path, and which must be 0 or 1. Calling it again for the same folder
  // rewrites the files but never removes an existing .mst.
  std::string Database(int which, bool with_master) {
    const std::string& dir = logs[which].path;
    WriteFile(dir + "Hamlog.hdb", "");
    if (with_master) WriteFile(dir + "Hamlog.mst", "");
    return dir + "Hamlog.hdb";
  }
};

// No database is remembered, so the label asks for one in red and only Open is enabled. The Q mark
// box shows the stored " Q " trimmed to "Q".
TEST_F(BuilderTest, FirstRunAsksForTheDatabaseWithStartAndBackDisabled) {
  Settings("QSL_Q_moji= Q \r\n");
  h.settings.hdb_path.clear();
  confirm::LoadBuilderForm(h.ctx, form);
  EXPECT_EQ(form.lbl_In_f1, "Hamlog.hdb を指定する");
  EXPECT_EQ(form.lbl_In_f1_colour, TextColour::kRed);
  EXPECT_FALSE(form.start_enabled);
  EXPECT_FALSE(form.back_enabled);
  EXPECT_TRUE(form.open_enabled);
  EXPECT_EQ(form.txtQSL_Q, "Q");
  EXPECT_FALSE(form.check1);
}

// A remembered database with its master, and an existing DX status file, give a window ready to
// build. Both paths are shortened to 34 characters, and the log count is right-aligned in six
// columns.
TEST_F(BuilderTest, RememberedDatabaseIsShownAndReadyToBuild) {
  const std::string database = Database(0, true);
  Settings("Hamlog_hdb_dir=" + database + "\r\nDX_cfm_auto_flag=1\r\n");
  WriteFile(folder.path + "DX_qsos.csv", "");
  confirm::LoadBuilderForm(h.ctx, form);
  EXPECT_EQ(h.paths.hdb_read_path, database);
  EXPECT_EQ(form.lbl_In_f1, confirm::ShortenPath(database, 34));
  EXPECT_EQ(form.lbl_In_f1_colour, TextColour::kBlue);
  EXPECT_EQ(form.lblOut_f1, confirm::ShortenPath(folder.path + "DX_qsos.csv", 34));
  EXPECT_TRUE(form.start_enabled);
  EXPECT_TRUE(form.back_enabled);
  EXPECT_TRUE(form.check1);
  const std::string count = std::to_string(FixtureLog().size());
  EXPECT_EQ(form.lbl_In_r1, std::string(6 - count.size(), ' ') + count) << "the remembered log's count, as after Open";
  EXPECT_EQ(h.settings.hdb_stamp, "") << "opening the builder builds nothing, so it records no stamp";
}

// Once a choice without Hamlog.mst has been made, Start stays disabled even after a good choice.
// missing_master_count records that one bad choice, while the path itself is still saved.
TEST_F(BuilderTest, AChoiceWithoutTheMasterKeepsStartDisabledForTheWindowsLife) {
  Settings("");
  h.settings.hdb_path.clear();
  confirm::LoadBuilderForm(h.ctx, form);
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

// A message left in lblMsg checks that Open clears the status line. With 1234 copies of the first
// fixture contact, the count "1234" is padded to six as "  1234".
TEST_F(BuilderTest, AChoiceWithTheMasterShowsItsCountRightAligned) {
  Settings("");
  confirm::LoadBuilderForm(h.ctx, form);
  form.lblMsg = " 処理終了";
  std::vector<Qso> log(1234, FixtureLog()[0]);
  SetLog(log);
  const std::string database = Database(0, true);
  confirm::OpenDatabase(h.ctx, form, database);
  EXPECT_TRUE(form.start_enabled);
  EXPECT_EQ(form.lbl_In_r1, "  1234");
  EXPECT_EQ(form.selected_count, 1234);
  EXPECT_EQ(form.selected_folder, logs[0].path);
  EXPECT_EQ(h.paths.hdb_read_path, database);
  EXPECT_EQ(form.lblMsg, "");
}

// The harness's own database is the remembered one. The typed " N " is trimmed to "N", used for
// the build, and saved along with MakeDat=1 once the build succeeds.
TEST_F(BuilderTest, TypedMarkServesTheBuildAndIsStoredWithIt) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  confirm::LoadBuilderForm(h.ctx, form);
  form.txtQSL_S = " N ";
  ASSERT_TRUE(Start());
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  EXPECT_EQ(form.lblMsg, " 処理終了");
  EXPECT_TRUE(form.open_enabled && form.start_enabled && form.back_enabled);
  EXPECT_GE(shows, 2);
  EXPECT_EQ(h.settings.qsl_s_moji, "N") << "the marks the status was built with";
  EXPECT_NE(Ini().find("MakeDat=1\r\n"), std::string::npos) << Ini();
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << "stored with the build: " << Ini();

  // Back saves the marks again, forgets the read path and the label, and leaves the freshly built
  // status file as it was.
  ASSERT_TRUE(confirm::BackRequested(h.ctx, form));
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << Ini();
  EXPECT_EQ(h.paths.hdb_read_path, "");
  EXPECT_EQ(form.lbl_In_f1, "");
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
}

// Removing JA_cfm.mas makes the build fail with one message box naming that file. The earlier
// DX_qsos.csv survives unchanged, the buttons come back, and MakeDat is not written.
TEST_F(BuilderTest, FailedBuildLeavesTheStatusFilesAndReenablesTheButtons) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  WriteFile(folder.path + "DX_qsos.csv", "earlier");
  core::PlatformFileSystem().RemoveFile(folder.path + "JA_cfm.mas");
  confirm::LoadBuilderForm(h.ctx, form);
  EXPECT_FALSE(Start());
  EXPECT_EQ(h.boxes, std::vector<std::string>{folder.path + "JA_cfm.mas がありません"});
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), "earlier");
  EXPECT_TRUE(form.open_enabled && form.start_enabled && form.back_enabled);
  EXPECT_EQ(form.lblMsg, "") << "a failed build is not reported as done";
  EXPECT_EQ(Ini().find("MakeDat=1"), std::string::npos);
}

// A failed build stores neither the typed marks nor a stamp: the stored marks
// are back in memory.
TEST_F(BuilderTest, FailedBuildStoresNeitherTheTypedMarksNorAStamp) {
  // The stored mark is S and the typed one is N. After the failed build both memory and the file
  // still hold S, and no stamp of the value 2 appears.
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\nQSL_S_moji=S\r\n");
  core::PlatformFileSystem().RemoveFile(folder.path + "JA_cfm.mas");
  confirm::LoadBuilderForm(h.ctx, form);
  form.txtQSL_S = "N";
  EXPECT_FALSE(Start());
  EXPECT_EQ(h.settings.qsl_s_moji, "S");
  EXPECT_NE(Ini().find("QSL_S_moji=S\r\n"), std::string::npos) << Ini();
  EXPECT_EQ(Ini().find("hamlog_hdb_dir_FileDateTime_QSO=2"), std::string::npos) << Ini();
}

// Each mark box is filled from its own setting and stored to its own key.
TEST_F(BuilderTest, EachMarkBoxHasItsOwnSetting) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\nQSL_Q_moji=q\r\nQSL_S_moji=s\r\nQSL_L_moji=l\r\n");
  confirm::LoadBuilderForm(h.ctx, form);
  // Pairs a pointer to one of the form's text members with its ini key and the value seeded for
  // it. The loop reads each box through form.*box.text.
  struct Box {
    std::string BuilderForm::*text;
    const char* key;
    const char* stored;
  };
  const Box boxes[] = {{&BuilderForm::txtQSL_Q, "QSL_Q_moji", "q"},
                       {&BuilderForm::txtQSL_S, "QSL_S_moji", "s"},
                       {&BuilderForm::txtQSL_L, "QSL_L_moji", "l"}};
  for (const Box& box : boxes) EXPECT_EQ(form.*box.text, box.stored) << box.key;
  // Typed: each box a mark of its own, stored by a build under its key.
  form.txtQSL_Q = "X";
  form.txtQSL_S = "Y";
  form.txtQSL_L = "Z";
  ASSERT_TRUE(Start());
  const char* typed[] = {"X", "Y", "Z"};
  // typed[i] and backed[i] line up with boxes[i], so the order Q, S, L must stay the same in all
  // three arrays.
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Ini().find(std::string(boxes[i].key) + "=" + typed[i] + "\r\n"), std::string::npos)
        << boxes[i].key << "\n" << Ini();
  // ... and by Back.
  form.txtQSL_Q = "1";
  form.txtQSL_S = "2";
  form.txtQSL_L = "3";
  ASSERT_TRUE(confirm::BackRequested(h.ctx, form));
  const char* backed[] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Ini().find(std::string(boxes[i].key) + "=" + backed[i] + "\r\n"), std::string::npos)
        << boxes[i].key << "\n" << Ini();
}

// The stamp of the database a status was built from is stored whenever a
// build succeeds; a database chosen in the builder has no snapshot yet, so
// its stamp waits for the hand-over that copies it.
TEST_F(BuilderTest, SuccessfulStartRecordsTheStampOfTheRememberedDatabase) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  confirm::LoadBuilderForm(h.ctx, form);
  ASSERT_TRUE(Start());
  // The expected stamp is taken from the real file after the build, so the test does not depend on
  // the fixture's modification time.
  const std::string stamp = core::PlatformFileSystem().FileStamp(h.settings.hdb_path);
  ASSERT_FALSE(stamp.empty());
  EXPECT_NE(Ini().find("hamlog_hdb_dir_FileDateTime_QSO=" + stamp + "\r\n"), std::string::npos) << Ini();

  // After Open picks a new database, the next build stores an empty stamp and clears
  // chosen_unbuilt.
  confirm::OpenDatabase(h.ctx, form, Database(0, true));
  ASSERT_TRUE(Start());
  EXPECT_NE(Ini().find("hamlog_hdb_dir_FileDateTime_QSO=\r\n"), std::string::npos) << Ini();
  EXPECT_FALSE(form.chosen_unbuilt) << "Back does not build it a second time";
}

// Open: what a choice enables, and what the status line says when Start is
// not offered.
TEST_F(BuilderTest, OpenOffersStartOnlyForADatabaseItCanBuild) {
  // Each case sets whether Hamlog.mst exists and whether the library binds. It then gives the
  // Start state and status line that Open should produce.
  struct Case {
    const char* what;
    bool with_master;
    bool library;
    bool start;
    std::string message;
  };
  const Case cases[] = {
      {"master and library", true, true, true, ""},
      {"no Hamlog.mst beside it", false, true, false, "Hamlog.mst のないフォルダが選ばれたため開始できません。DX_cfm を開き直して下さい。"},
      {"library not loadable", true, false, false, "Hamlog50.dll が見つかりません。Hamlog のフォルダを確認して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings("");
    // The form and Tovaro.ini are reset on every pass so one case's state cannot carry into the
    // next.
    form = {};
    confirm::LoadBuilderForm(h.ctx, form);
    if (!c.library)
      h.ctx.bind_host = [](const std::string&, std::string& why) -> const host::HostApi* {
        why = "Hamlog50.dll が見つかりません。Hamlog のフォルダを確認して下さい。";
        return nullptr;
      };
    const std::string database = Database(0, c.with_master);
    // logs[0] is shared by all cases, and the first case left a Hamlog.mst there. Database() never
    // deletes that file, so it is removed here explicitly.
    if (!c.with_master) core::PlatformFileSystem().RemoveFile(logs[0].path + "Hamlog.mst");
    confirm::OpenDatabase(h.ctx, form, database);
    EXPECT_EQ(form.start_enabled, c.start);
    EXPECT_EQ(form.chosen_unbuilt, c.start) << "Back builds only what Start could";
    EXPECT_EQ(form.lblMsg, c.message);
    if (!c.start) {
      EXPECT_EQ(form.lbl_In_r1, "");
    }
    // Start may succeed only in a case where Open offered it.
    EXPECT_FALSE(Start() && !c.start);
    h.ctx.bind_host = nullptr;
  }
}

// A remembered database whose library cannot be loaded: Start is disabled
// and the status line says why; a build asked for anyway writes nothing.
TEST_F(BuilderTest, LoadWithoutTheLibraryDisablesStartWithTheReason) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  h.ctx.bind_host = [](const std::string&, std::string& why) -> const host::HostApi* {
    why = "Thdll2Vb.dll が見つかりません。";
    return nullptr;
  };
  confirm::LoadBuilderForm(h.ctx, form);
  EXPECT_FALSE(form.start_enabled);
  EXPECT_EQ(form.lblMsg, "Thdll2Vb.dll が見つかりません。");
  // Forcing the flag on shows that StartBuild checks the library itself rather than relying only
  // on the button state.
  form.start_enabled = true;  // as if the button had been pressed
  EXPECT_FALSE(Start());
  EXPECT_FALSE(Exists(folder.path + "DX_qsos.csv"));
  EXPECT_FALSE(Exists(folder.path + "JA_qsos.csv"));
}

// A database in the program folder would be its own snapshot: Open refuses
// it with the start-up's message, by name or through a link, and changes
// nothing.
TEST_F(BuilderTest, OpenRefusesADatabaseInTheProgramFolder) {
  Settings("");
  confirm::LoadBuilderForm(h.ctx, form);
  // Hamlog.mst is placed in the program folder so that only the database's location can be the
  // reason for refusal.
  WriteFile(folder.path + "Hamlog.mst", "");
  std::vector<std::string> paths = {folder.path + "Hamlog.hdb"};
#if !defined(_WIN32)
  const std::string through_link = logs[1].path + "app";
  // On POSIX a link inside logs[1] points at the program folder, so the second path reaches the
  // same database under another name. The message still names the path as given.
  ASSERT_EQ(symlink(folder.path.c_str(), through_link.c_str()), 0);
  paths.push_back(through_link + "/Hamlog.hdb");
#endif
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    h.boxes.clear();
    confirm::OpenDatabase(h.ctx, form, path);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0], msg::SnapshotIsDatabase(path, folder.path + "Hamlog.hdb"));
    EXPECT_FALSE(form.start_enabled);
    EXPECT_FALSE(form.database_chosen);
    EXPECT_EQ(form.lbl_In_f1, "Hamlog.hdb を指定する");
    // Nothing is saved: the file keeps only its section line.
    EXPECT_EQ(Ini(), "[DX_cfm]\r\n");
  }
}

// Without the DX master the very first build fails. No status file exists, so Back stays disabled.
TEST_F(BuilderTest, FailedFirstBuildKeepsBackDisabled) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  core::PlatformFileSystem().RemoveFile(folder.path + "DX_cfm.mas");
  confirm::LoadBuilderForm(h.ctx, form);
  EXPECT_FALSE(Start());
  EXPECT_FALSE(form.back_enabled) << "no status file to go back to";
  EXPECT_FALSE(Exists(folder.path + "DX_qsos.csv"));
}

// The engine lets window messages through while it sorts: a Back clicked
// then waits for the build and is taken when it has ended.
TEST_F(BuilderTest, BackDuringABuildIsTakenWhenTheBuildEnds) {
  Settings("Hamlog_hdb_dir=" + h.settings.hdb_path + "\r\n");
  confirm::LoadBuilderForm(h.ctx, form);
  form.txtQSL_S = "N";
  bool went_at_once = true;
  // The engine calls pump_messages while it sorts. The first call clicks Back, which returns false
  // and sets pending to kBack, and later calls skip because pending is no longer kNone.
  h.ctx.pump_messages = [&] {
    if (form.pending == confirm::PendingClose::kNone) went_at_once = confirm::BackRequested(h.ctx, form);
  };
  ASSERT_TRUE(Start());
  EXPECT_FALSE(went_at_once);
  EXPECT_EQ(form.pending, confirm::PendingClose::kBack);
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  // FinishBack carries out the waiting Back: pending returns to kNone and the typed mark is saved.
  confirm::FinishBack(h.ctx, form);
  EXPECT_EQ(form.pending, confirm::PendingClose::kNone);
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << Ini();
}

// With no status loaded, Back does not rewrite the status file, so its earlier content "kept"
// remains.
TEST_F(BuilderTest, BackWithoutLoadedStatusLeavesTheStatusFilesAlone) {
  Settings("");
  WriteFile(folder.path + "DX_qsos.csv", "kept");
  confirm::LoadBuilderForm(h.ctx, form);
  ASSERT_TRUE(confirm::BackRequested(h.ctx, form));
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), "kept");
}

// Check1Click takes the program folder and the settings directly, and saves DX_cfm_auto_flag at
// once, with no Start or Back. form.check1 follows the last value passed.
TEST_F(BuilderTest, Check1StoresAutoFlagAtOnce) {
  Settings("");
  confirm::LoadBuilderForm(h.ctx, form);
  confirm::Check1Click(h.paths.app_dir, h.settings, form, true);
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=1\r\n"), std::string::npos) << Ini();
  confirm::Check1Click(h.paths.app_dir, h.settings, form, false);
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=0\r\n"), std::string::npos) << Ini();
  EXPECT_FALSE(form.check1);
}

}  // namespace
}  // namespace confirm_test
