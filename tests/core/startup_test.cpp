// The start-up sequence on prepared program folders, with the windows and the
// build replaced by hooks that record what they were asked to do.
#include "core/startup.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "core/file_system.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startup_logic.h"
#include "substitute/database.h"
#include "tests/support/logbook_records.h"
#include "tests/support/test_files.h"

namespace {

// The same eight extensions, in the same order, as the snapshot plan's copy order.
constexpr const char* kExtensions[] = {".hdb", ".dx0", ".dx1", ".dx2", ".dx3", ".dx4", ".fdt", ".mst"};

class Startup : public testing::Test {
 protected:
  Startup() : root_("startup") {
    // app_ has no trailing separator; App() adds one, and RunStartup records app_dir with one.
    // log_ already ends in a backslash.
    app_ = root_.path + "ソ表app";  // folder names ending in a backslash byte
    log_ = root_.path + "表log\\";
    test::MakeDir(app_);
    test::MakeDir(log_);
    hooks_.message_box = [this](const std::string& text) { events_ += "box:" + text + ";"; };
    hooks_.open_progress = [this] { events_ += "progress;"; };
    // The build hook reads the stamp of the running settings at the moment it is called, so the
    // events show whether the new stamp was stored before the build ran.
    hooks_.build = [this] { events_ += "build(" + running_->hdb_stamp + ");"; };
    hooks_.close_progress = [this] { events_ += "closed;"; };
    hooks_.open_builder = [this] { events_ += "builder;"; };
    hooks_.open_main = [this] { events_ += "main;"; };
  }

  std::string App(const std::string& name) const { return app_ + "\\" + name; }

  // The database and its companions, each holding its own name.
  void MakeLog(const std::string& base, const std::string& db_extension, bool all = true) {
    for (const char* ext : kExtensions) {
      std::string name = base + (std::string(ext) == ".hdb" ? db_extension : ext);
      // With all false, only the database is written, leaving every companion missing.
      if (all || std::string(ext) == ".hdb") test::WriteFile(log_ + name, "new " + name);
    }
  }

  void WriteSettings(const std::string& db_path, const std::string& stamp) {
    core::Settings s;
    s.hdb_path = db_path;
    s.hdb_stamp = stamp;
    // The program folder is passed with its trailing backslash, the form RunStartup stores in
    // app_dir.
    core::SaveSettings(app_ + "\\", s);
  }

  // A start over `settings` and `paths`, whose settings the build hook sees.
  core::StartupResult Run(core::Settings& settings, core::SnapshotPaths& paths) {
    // The build hook is pointed at the settings of this run, so a second run in one test shows its
    // own stamp.
    running_ = &settings;
    return core::RunStartup(settings, paths, app_, hooks_, logbook_, mode_groups_);
  }
  core::StartupResult Run() { return Run(settings_, paths_); }

  test::ScratchFolder root_;
  std::string app_, log_;
  core::StartupHooks hooks_;
  core::Settings settings_;
  core::SnapshotPaths paths_;
  const core::Settings* running_ = &settings_;
  host::LibraryBinding logbook_;
  vocab::ModeGroups mode_groups_;
  std::string events_;
};

// An empty program folder holds no status file, so both INI files are created empty and the
// builder opens with no build.
TEST_F(Startup, FirstRunCreatesEmptyFilesAndOpensTheBuilder) {
  EXPECT_EQ(Run(), core::StartupResult::kBuilderOpened);
  EXPECT_EQ(events_, "builder;");
  EXPECT_EQ(paths_.app_dir, app_ + "\\");
  EXPECT_EQ(test::ReadFile(App("Tovaro.ini")), "");
  EXPECT_EQ(test::ReadFile(App("Tovaro_posi.ini")), "");
}

TEST_F(Startup, UnchangedDatabaseCopiesNothing) {
  MakeLog("Hamlog", ".hdb");
  const std::string db = log_ + "Hamlog.hdb";
  WriteSettings(db, core::PlatformFileSystem().FileStamp(db));
  test::WriteFile(App("Hamlog.hdb"), "old");
  // An existing DX_qsos.csv makes the main window the first one.
  test::WriteFile(App("DX_qsos.csv"), "");
  EXPECT_EQ(Run(), core::StartupResult::kMainOpened);
  EXPECT_EQ(events_, "main;");
  // The stamp matches and the snapshot exists, so the old content stays, no companion is copied,
  // and the paths are still filled in.
  EXPECT_EQ(test::ReadFile(App("Hamlog.hdb")), "old");
  EXPECT_FALSE(test::Exists(App("Hamlog.dx0")));
  EXPECT_EQ(paths_.hdb_read_path, db);
  EXPECT_EQ(paths_.snapshot_dx0, App("Hamlog.dx0"));
}

TEST_F(Startup, ChangedStampCopiesAllEightFilesAndBuildsOnce) {
  MakeLog("Hamlog", ".hdb");
  const std::string db = log_ + "Hamlog.hdb";
  // A stamp that differs from the file's forces a copy of all eight files and one build.
  WriteSettings(db, "2000/01/01 0:00:00");
  test::WriteFile(App("Hamlog.hdb"), "old");
  test::WriteFile(App("DX_qsos.csv"), "");
  EXPECT_EQ(Run(), core::StartupResult::kMainOpened);
  const std::string stamp = core::PlatformFileSystem().FileStamp(db);
  // The exact order: progress opens, the build already sees the new stamp, progress closes, then
  // the main window opens.
  EXPECT_EQ(events_, "progress;build(" + stamp + ");closed;main;");
  for (const char* ext : kExtensions)
    EXPECT_EQ(test::ReadFile(App(std::string("Hamlog") + ext)), std::string("new Hamlog") + ext);
  EXPECT_EQ(settings_.hdb_stamp, stamp);
  // The copy must leave no Tovaro_snapshot_0.tmp behind.
  EXPECT_FALSE(test::Exists(App("Tovaro_snapshot_0.tmp")));
}

TEST_F(Startup, DeletedSnapshotIsRefreshedAsIfChanged) {
  MakeLog("Hamlog", ".hdb");
  const std::string db = log_ + "Hamlog.hdb";
  WriteSettings(db, core::PlatformFileSystem().FileStamp(db));
  // The stamp matches, but no snapshot file exists, so a copy and build still run; with no
  // DX_qsos.csv, the builder opens.
  EXPECT_EQ(Run(), core::StartupResult::kBuilderOpened);
  EXPECT_EQ(events_, "progress;build(" + core::PlatformFileSystem().FileStamp(db) + ");closed;builder;");
  EXPECT_EQ(test::ReadFile(App("Hamlog.mst")), "new Hamlog.mst");
}

TEST_F(Startup, UpperCaseHdbMakesEveryCompanionTheDatabaseItself) {
  // Only HAMLOG.HDB is written, and every companion resolves to it, so this one file is enough for
  // the copy; an empty stamp forces the refresh.
  MakeLog("HAMLOG", ".HDB", false);
  const std::string db = log_ + "HAMLOG.HDB";
  WriteSettings(db, "");
  test::WriteFile(App("DX_qsos.csv"), "");
  EXPECT_EQ(Run(), core::StartupResult::kMainOpened);
  EXPECT_EQ(events_, "progress;build(" + core::PlatformFileSystem().FileStamp(db) + ");closed;main;");
  EXPECT_EQ(paths_.snapshot_dx0, App("HAMLOG.HDB"));
  EXPECT_EQ(paths_.snapshot_mst, App("HAMLOG.HDB"));
  EXPECT_EQ(test::ReadFile(App("HAMLOG.HDB")), "new HAMLOG.HDB");
}

TEST_F(Startup, FailedCopyKeepsTheEarlierSnapshotAndSkipsTheBuild) {
  // With the companions absent, copying Hamlog.dx0 fails; the message must name it, and no build
  // follows.
  MakeLog("Hamlog", ".hdb", false);  // no companions
  const std::string db = log_ + "Hamlog.hdb";
  WriteSettings(db, "2000/01/01 0:00:00");
  test::WriteFile(App("Hamlog.hdb"), "old");
  test::WriteFile(App("DX_qsos.csv"), "");
  EXPECT_EQ(Run(), core::StartupResult::kMainOpened);
  EXPECT_NE(events_.find("box:"), std::string::npos);
  EXPECT_NE(events_.find("Hamlog.dx0"), std::string::npos);
  EXPECT_EQ(events_.find("build"), std::string::npos);
  EXPECT_EQ(test::ReadFile(App("Hamlog.hdb")), "old");
  EXPECT_FALSE(test::Exists(App("Tovaro_snapshot_0.tmp")));

  // No stamp is kept for the old snapshot, so the next start tries again,
  // and once the copy works it refreshes and builds.
  EXPECT_EQ(settings_.hdb_stamp, "");
  core::SaveSettings(paths_.app_dir, settings_);
  MakeLog("Hamlog", ".hdb");
  events_.clear();
  core::Settings next_settings;
  core::SnapshotPaths next_paths;
  EXPECT_EQ(Run(next_settings, next_paths), core::StartupResult::kMainOpened);
  EXPECT_EQ(events_, "progress;build(" + core::PlatformFileSystem().FileStamp(db) + ");closed;main;");
  EXPECT_EQ(test::ReadFile(App("Hamlog.hdb")), "new Hamlog.hdb");
}

// Default handling only; the window just has to exist with the class and title the start looks
// for.
LRESULT CALLBACK PlainWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(w, m, wp, lp);
}

TEST_F(Startup, RunningLogbookOnlyGetsTheMessage) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &PlainWindowProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "TThwin";
  RegisterClassA(&window_class);
  HWND logbook = CreateWindowA("TThwin", "Turbo HAMLOG", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                               nullptr, nullptr, window_class.hInstance, nullptr);
  ASSERT_NE(logbook, nullptr);

  MakeLog("Hamlog", ".hdb");
  WriteSettings(log_ + "Hamlog.hdb", "2000/01/01 0:00:00");
  // The settings text is captured, so the refusal can be shown to leave the file unchanged.
  const std::string settings_before = test::ReadFile(App("Tovaro.ini"));
  EXPECT_EQ(Run(), core::StartupResult::kRefused);
  // The window is destroyed and its class unregistered before the checks, so later tests in the
  // process find no such window.
  DestroyWindow(logbook);
  UnregisterClassA("TThwin", window_class.hInstance);

  // The message is the only event: no copy, no Tovaro_posi.ini, and no settings write.
  EXPECT_EQ(events_, "box:Hamlog.exe を終了させて下さい。;");
  EXPECT_FALSE(test::Exists(App("Hamlog.hdb")));
  EXPECT_FALSE(test::Exists(App("Tovaro_posi.ini")));
  EXPECT_EQ(test::ReadFile(App("Tovaro.ini")), settings_before);
}

// A program folder nobody may write to (Wine shows the Unix /proc as Z:\proc,
// which not even the superuser can add a file to): one message names the
// folder and where to put Tovaro instead, and the start ends before any file,
// build or window.
TEST(StartupFolder, UnwritableProgramFolderIsNamedOnceAndNothingElseHappens) {
  const std::string folder = "Z:\\proc\\";
  // The folder must exist, so the refusal comes from it being unwritable and not from it being
  // absent.
  ASSERT_NE(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
  std::string events;
  core::StartupHooks hooks;
  hooks.message_box = [&](const std::string& text) { events += "box:" + text + ";"; };
  hooks.open_progress = [&] { events += "progress;"; };
  hooks.build = [&] { events += "build;"; };
  hooks.close_progress = [&] { events += "closed;"; };
  hooks.open_builder = [&] { events += "builder;"; };
  hooks.open_main = [&] { events += "main;"; };
  core::Settings settings;
  core::SnapshotPaths paths;
  host::LibraryBinding logbook;
  vocab::ModeGroups mode_groups;
  EXPECT_EQ(core::RunStartup(settings, paths, folder, hooks, logbook, mode_groups), core::StartupResult::kRefused);
  // Exactly one message box, and no other hook runs.
  EXPECT_EQ(events, "box:" + msg::ProgramFolderNotWritable(folder) + ";");
  const std::string text = msg::ProgramFolderNotWritable(folder);
  EXPECT_NE(text.find(folder), std::string::npos);
  EXPECT_NE(text.find("C:\\Tovaro\\"), std::string::npos);
}

}  // namespace

namespace {

// What a stopped run left is put right before the status files decide the
// first window and before any build.
TEST_F(Startup, TidiesTheProgramFolderBeforeTheFirstWindow) {
  std::string tidied;
  // The tidy hook receives the file system and the program folder with its trailing backslash.
  hooks_.tidy_folder = [&](const core::FileSystem&, const std::string& app_dir) {
    tidied = app_dir;
    events_ += "tidy;";
  };
  EXPECT_EQ(Run(), core::StartupResult::kBuilderOpened);
  // Tidying comes before the first window; no build runs, because the empty folder needs none.
  EXPECT_EQ(events_, "tidy;builder;");
  EXPECT_EQ(tidied, app_ + "\\");
}

}  // namespace

namespace {

// A log of the substitute logbook, with its companions, made afresh.
void WriteLogOf(const std::string& path, const std::vector<const char*>& calls) {
  // The companions are deleted first, so files from an earlier case never mix with this log.
  for (const char* ext : kExtensions) DeleteFileA(core::CompanionName(path, ext).c_str());
  hamlog::LogWriter writer;
  std::string error;
  ASSERT_TRUE(writer.open(path, &error)) << error;
  // Every record has the same frequency, mode and last field, so logs differ only by their calls.
  for (const char* call : calls) ASSERT_TRUE(writer.add(test::Qso(call, "14.025", "CW", "J *"), &error)) << error;
  ASSERT_TRUE(writer.finish(&error)) << error;
}

// The snapshot is replaced by its own log at once; by a log that is another
// one, or much shorter, only when the operator says Yes. No keeps the
// snapshot and the stamp and opens the builder; a log that is gone keeps
// everything and is said.
TEST_F(Startup, TheSnapshotIsReplacedOnlyByItsOwnLogOrWhenTheOperatorSaysSo) {
  const std::vector<const char*> kSnapshot = {"VK2AAA", "VK3BBB", "VK4CCC", "VK5DDD", "VK6EEE",
                                              "VK7FFF", "VK8GGG", "VK9HHH", "VK2III", "VK3JJJ",
                                              "VK4KKK", "VK5LLL"};
  // As long, but beginning with another contact.
  std::vector<const char*> kAnotherLog = kSnapshot;
  // Same count of 12, but a different first record, so the log is judged another log.
  kAnotherLog.front() = "JA1XYZ";
  const struct {
    const char* what;
    std::vector<const char*> log;  // empty with `missing`
    bool missing;
    bool answer;
    const char* asked;  // a piece of the question, or nullptr when none is asked
    core::StartupResult result;
    bool replaced;
  } kCases[] = {
      {"the same log with one more", {"VK2AAA", "VK3BBB", "VK4CCC", "VK5DDD", "VK6EEE", "VK7FFF", "VK8GGG",
                                      "VK9HHH", "VK2III", "VK3JJJ", "VK4KKK", "VK5LLL", "VK6MMM"},
       false, false, nullptr, core::StartupResult::kMainOpened, true},
      {"the same log, one duplicate removed", {"VK2AAA", "VK3BBB", "VK4CCC", "VK5DDD", "VK6EEE", "VK7FFF",
                                               "VK8GGG", "VK9HHH", "VK2III", "VK3JJJ", "VK4KKK"},
       false, false, nullptr, core::StartupResult::kMainOpened, true},
      {"another log, Yes", kAnotherLog, false, true, "別のログ", core::StartupResult::kMainOpened, true},
      {"another log, No", kAnotherLog, false, false, "別のログ", core::StartupResult::kBuilderOpened, false},
      {"an emptied log, No", {}, false, false, "0 件しかありません", core::StartupResult::kBuilderOpened, false},
      {"a log gone", {}, true, false, nullptr, core::StartupResult::kMainOpened, false},
  };
  const std::string db = log_ + "Hamlog.hdb";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The snapshot is rewritten for each case, because a case that says Yes replaces it.
    ASSERT_NO_FATAL_FAILURE(WriteLogOf(App("Hamlog.hdb"), kSnapshot));
    const std::string snapshot = test::ReadFile(App("Hamlog.hdb"));
    // The log's own files are deleted, so a missing case finds none.
    for (const char* ext : kExtensions) DeleteFileA(core::CompanionName(db, ext).c_str());
    if (!c.missing) ASSERT_NO_FATAL_FAILURE(WriteLogOf(db, c.log));
    // An old stamp makes every case compare the log with the snapshot.
    WriteSettings(db, "2000/01/01 0:00:00");
    // The status file holds known text, so the check after the run shows no case touches it.
    test::WriteFile(App("DX_qsos.csv"), "status");
    std::string asked;
    // The question is recorded and answered with the case's answer; cases that ask nothing leave
    // it empty.
    hooks_.ask = [&](const std::string& text) {
      asked += text;
      return c.answer;
    };
    events_.clear();
    core::Settings settings;
    core::SnapshotPaths paths;
    EXPECT_EQ(Run(settings, paths), c.result) << events_;
    if (c.asked) {
      EXPECT_NE(asked.find(c.asked), std::string::npos) << asked;
      EXPECT_NE(asked.find(db), std::string::npos) << asked;
    } else {
      EXPECT_EQ(asked, "");
    }
    // Replacement is judged by whether the snapshot's bytes changed.
    EXPECT_EQ(test::ReadFile(App("Hamlog.hdb")) != snapshot, c.replaced);
    // A build runs exactly when the snapshot was replaced.
    EXPECT_EQ(events_.find("build(") != std::string::npos, c.replaced) << events_;
    // A snapshot that was kept also keeps the old stamp, so the same question comes again at the
    // next start.
    if (!c.replaced) EXPECT_EQ(settings.hdb_stamp, "2000/01/01 0:00:00") << "asked again at the next start";
    EXPECT_EQ(test::ReadFile(App("DX_qsos.csv")), "status");
    // A missing log gives only its message and then the main window.
    if (c.missing) EXPECT_EQ(events_, "box:" + msg::DatabaseMissing(db) + ";main;");
  }
}

}  // namespace
