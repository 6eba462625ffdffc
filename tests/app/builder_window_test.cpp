// The builder window (DX_cfm) as a person uses it: Tovaro.exe started in a
// program folder, its toolbar buttons chosen by their command IDs, the
// file-open dialog answered through its file-name box and OK, the text boxes
// typed into; the labels, buttons and files read from outside. Back hands
// over to the main window, which follows the substitute logbook.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/forms/read_master_form_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "confirm/shorten_path.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "substitute/database.h"
#include "substitute/hamlogw_ids.h"
#include "tests/app/log_stamp.h"
#include "tests/app/program_folder.h"
#include "tests/support/test_files.h"
#include "tools/drive/window_drive.h"
#include "tests/support/logbook_records.h"

namespace {

using namespace dx_cfm_form;
using read_master_form::kProgressCaption;

constexpr const char* kOpenTitle = "Hamlog用 *.hdbを開く";
constexpr const char* kAustralia = "776A";
constexpr int kCw = 1, kSsb = 2;

class BuilderWindow : public testing::Test {
 protected:
  BuilderWindow() : root_("builder") {
    app_ = root_.path + "トバロ\\";
    test::MakeDir(app_);
    test::InstallTovaro(app_);
  }

  // A log in a folder of its own; without the logbook's master file on request.
  std::string WriteLog(const std::string& leaf, const std::vector<hamlog::Record>& records,
                       bool with_master = true) {
    const std::string folder = root_.path + leaf + "\\";
    test::MakeDir(folder);
    hamlog::LogWriter writer;
    std::string error;
    EXPECT_TRUE(writer.open(folder + "Hamlog.hdb", &error)) << error;
    for (const hamlog::Record& r : records) EXPECT_TRUE(writer.add(r, &error)) << error;
    EXPECT_TRUE(writer.finish(&error)) << error;
    if (!with_master) DeleteFileA((folder + "Hamlog.mst").c_str());
    return folder + "Hamlog.hdb";
  }

  void StartTovaro() {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
    builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
    ASSERT_NE(builder_, nullptr) << "no builder window";
  }

  bool ButtonEnabled(int command) {
    return SendMessageA(drive::Child(builder_, kToolbar1), TB_ISBUTTONENABLED, command, 0) != 0;
  }
  // The colour the control's text shows in, read again for up to two
  // seconds until it is `expected`: Tovaro repaints on its own thread, and
  // another program's window may pass over the builder for a moment.
  COLORREF Colour(int id, COLORREF expected) {
    COLORREF shown = CLR_INVALID;
    drive::WaitFor([&] { return (shown = drive::ShownTextColour(builder_, id)) == expected; }, 2000);
    return shown;
  }
  std::string Text(int id) { return drive::ChildText(builder_, id); }
  std::string Ini() { return test::ReadFile(app_ + "Tovaro.ini"); }

  void Open(const std::string& path) {
    ASSERT_TRUE(drive::Command(builder_, kOpen));
    ASSERT_TRUE(drive::AnswerOpenDialog(kOpenTitle, path)) << "no file-open dialog";
    ASSERT_TRUE(drive::WaitFor([&] { return Ini().find("Hamlog_hdb_dir=" + path) != std::string::npos; }))
        << Ini();
  }

  // Starts Tovaro, opens a log of one QSO and builds it with Start; `status`
  // is the DX status file that build wrote.
  void BuildOneQso(std::string& status) {
    const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
    ASSERT_NO_FATAL_FAILURE(StartTovaro());
    ASSERT_NO_FATAL_FAILURE(Open(log));
    ASSERT_TRUE(drive::Command(builder_, kStart));
    ASSERT_TRUE(drive::WaitFor([&] { return Text(kLblMsg) == " 処理終了"; }));
    status = test::ReadFile(app_ + "DX_qsos.csv");
  }

  test::ScratchFolder root_;
  std::string app_;
  drive::Process tovaro_, hamlogw_;
  HWND builder_ = nullptr;
};

TEST_F(BuilderWindow, FirstRunAsksForTheDatabaseAndAChoiceWithoutMasterKeepsStartDisabled) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  EXPECT_EQ(Text(kLbl_In_f1), "Hamlog.hdb を指定する");
  EXPECT_EQ(Colour(kLbl_In_f1, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_FALSE(ButtonEnabled(kBack));
  EXPECT_FALSE(ButtonEnabled(kStart));
  EXPECT_TRUE(ButtonEnabled(kOpen));
  EXPECT_EQ(Text(kLblIn_1), "入力");
  EXPECT_EQ(Text(kLabel5), "無視する QSL 転送先 マーク");

  // Cancelling the dialog changes nothing.
  ASSERT_TRUE(drive::Command(builder_, kOpen));
  HWND dialog = drive::WaitForTop("#32770", kOpenTitle);
  ASSERT_NE(dialog, nullptr);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
  EXPECT_EQ(Text(kLbl_In_f1), "Hamlog.hdb を指定する");
  EXPECT_EQ(Ini(), "");

  const std::string bare = WriteLog("bare", {test::Qso("VK2AAA", "14.025", "CW", "J *")}, false);
  ASSERT_NO_FATAL_FAILURE(Open(bare));
  EXPECT_EQ(Text(kLbl_In_f1), confirm::ShortenPath(bare, 34));
  EXPECT_EQ(Colour(kLbl_In_f1, RGB(0, 0, 255)), RGB(0, 0, 255));
  EXPECT_EQ(Text(kLblOut_f1), confirm::ShortenPath(app_ + "DX_qsos.csv", 34));
  EXPECT_FALSE(ButtonEnabled(kStart));
  EXPECT_EQ(Text(kLbl_In_r1), "");

  const std::string good = WriteLog("good", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  ASSERT_NO_FATAL_FAILURE(Open(good));
  EXPECT_EQ(Text(kLbl_In_f1), confirm::ShortenPath(good, 34));
  EXPECT_FALSE(ButtonEnabled(kStart)) << "a choice without Hamlog.mst disables Start for good";
  EXPECT_EQ(Text(kLbl_In_r1), "");

  // A Start chosen anyway builds nothing.
  drive::Command(builder_, kStart);
  Sleep(500);
  EXPECT_FALSE(test::Exists(app_ + "DX_qsos.csv"));
}

TEST_F(BuilderWindow, ChoiceWithMasterShowsTheCountAndCheck1IsStoredAtOnce) {
  std::vector<hamlog::Record> records(1234, test::Qso("VK2AAA", "14.025", "CW", "J *"));
  const std::string log = WriteLog("counted", records);
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(Open(log));
  EXPECT_EQ(Text(kLbl_In_r1), "  1234");
  EXPECT_EQ(Colour(kLbl_In_r1, RGB(0, 0, 255)), RGB(0, 0, 255));
  EXPECT_TRUE(ButtonEnabled(kStart));
  EXPECT_FALSE(ButtonEnabled(kBack));

  EXPECT_EQ(Colour(kCheck1, RGB(0, 0, 0)), RGB(0, 0, 0));
  ASSERT_TRUE(drive::Click(builder_, kCheck1));
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=1\r\n"), std::string::npos) << Ini();
  EXPECT_EQ(Colour(kCheck1, RGB(0, 0, 255)), RGB(0, 0, 255));
  ASSERT_TRUE(drive::Click(builder_, kCheck1));
  EXPECT_NE(Ini().find("DX_cfm_auto_flag=0\r\n"), std::string::npos) << Ini();
  EXPECT_EQ(Colour(kCheck1, RGB(0, 0, 0)), RGB(0, 0, 0));
}

// The status cell of the DX status file's line for `code`, band and mode.
std::string StatusCell(const std::string& status, const std::string& code, int band, int mode) {
  const std::size_t row = status.find(code + "  ,");
  if (row == std::string::npos) return "<no row>";
  const std::string line = status.substr(row, status.find("\r\n", row) - row);
  std::size_t at = 0;
  for (int comma = 0; comma < 3 + (band - 1) * 6 + (mode - 1); ++comma) at = line.find(',', at) + 1;
  return line.substr(at, 1);
}

TEST_F(BuilderWindow, StartUsesTheTypedMarkBackStoresItAndTheMainWindowShowsTheNewStatus) {
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *"),
                                           test::Qso("VK3BBB", "7.010", "SSB", "JN ")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nDX_cfm_auto_flag=0\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(Open(log));
  ASSERT_TRUE(drive::SetChildText(builder_, kTxtQSL_S, "N"));
  ASSERT_TRUE(drive::Command(builder_, kStart));
  ASSERT_TRUE(drive::WaitFor([&] { return Text(kLblMsg) == " 処理終了"; })) << Text(kLblMsg);
  EXPECT_TRUE(ButtonEnabled(kOpen) && ButtonEnabled(kStart) && ButtonEnabled(kBack));

  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7);
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");
  EXPECT_EQ(StatusCell(status, kAustralia, b14, kCw), "1");
  EXPECT_EQ(StatusCell(status, kAustralia, b7, kSsb), " ") << "the QSO with the typed mark is left out";
  EXPECT_TRUE(test::Exists(app_ + "JA_qsos.csv"));
  EXPECT_FALSE(test::Exists(app_ + "DX_cfm_01.csv"));
  EXPECT_NE(Ini().find("MakeDat=1\r\n"), std::string::npos) << Ini();
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << "stored with the build: " << Ini();

  // Back: the mark stored, the position stored, the main window in place of the builder.
  ASSERT_TRUE(drive::Command(builder_, kBack));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(IsWindow(builder_));
  EXPECT_NE(Ini().find("QSL_S_moji=N\r\n"), std::string::npos) << Ini();
  EXPECT_NE(test::ReadFile(app_ + "Tovaro_posi.ini").find("[Position_DX_cfm]"), std::string::npos);
  EXPECT_TRUE(test::Exists(app_ + "Hamlog.hdb")) << "the snapshot of the chosen log";

  // The main window attaches to the logbook and shows the new status for a typed call.
  ASSERT_TRUE(hamlogw_.Start("\"" + drive::ProgramFolder() + "Hamlogw.exe\" \"" + log + "\""));
  HWND logbook = drive::WaitForTop(hamlogw::kWindowClass, nullptr);
  ASSERT_NE(logbook, nullptr);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_window, tovaro_form::kLabel2) == "2"; }))
      << "the main window did not attach";
  for (auto [field, text] : {std::pair<int, const char*>{1, "VK9ZZZ"}, {6, "7.020"}, {7, "SSB"}, {8, kAustralia}})
    drive::SetChildText(logbook, hamlogw::kFieldEditBase + field, text);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_window, tovaro_form::kLblCode) == kAustralia; }));
  HWND grid = drive::Child(main_window, tovaro_form::kMSFlexGrid1);
  EXPECT_EQ(SendMessageA(grid, tovaro_form::kGridCellFore, b14, kCw), RGB(255, 0, 0)) << "confirmed";
  EXPECT_EQ(SendMessageA(grid, tovaro_form::kGridCellTextLength, b7, kSsb), 0) << "left out by the mark";

  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

// The start-up's automatic build runs under the progress window: a build
// that stops at a missing master shows its message with the progress window
// still up, and the builder opens afterwards since no status file exists.
TEST_F(BuilderWindow, StartUpBuildRunsUnderTheProgressWindowAndAFailedOneLeadsToTheBuilder) {
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
  DeleteFileA((app_ + "DX_cfm.mas").c_str());
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  HWND progress = drive::FindTop(names::kFormWindowClass, kProgressCaption);
  EXPECT_NE(progress, nullptr) << "the progress window is up while the build runs";
  EXPECT_EQ(drive::Text(progress), kProgressCaption);
  EXPECT_EQ(drive::ChildText(box, 0xFFFF), app_ + "DX_cfm.mas がありません");
  PostMessageA(box, WM_COMMAND, IDOK, 0);

  builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
  ASSERT_NE(builder_, nullptr);
  EXPECT_FALSE(IsWindow(progress));
  EXPECT_FALSE(ButtonEnabled(kBack));
  EXPECT_TRUE(ButtonEnabled(kStart)) << "the remembered database can be built once the master is back";
  EXPECT_EQ(Text(kLbl_In_f1), confirm::ShortenPath(log, 34));
}

// The main window's "DX_cfm" closes the logbook and itself and opens the
// builder; Back opens the main window again.
TEST_F(BuilderWindow, MainWindowHandsOverToTheBuilderAndBack) {
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *"),
                                           test::Qso("VK3BBB", "7.010", "SSB", "J  ")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  ASSERT_TRUE(hamlogw_.Start("\"" + drive::ProgramFolder() + "Hamlogw.exe\" \"" + log + "\""));
  ASSERT_NE(drive::WaitForTop(hamlogw::kWindowClass, nullptr), nullptr);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_window, tovaro_form::kLabel2) == "2"; }));

  ASSERT_TRUE(drive::Command(main_window, tovaro_form::kMnuDX_cfm));
  builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
  ASSERT_NE(builder_, nullptr);
  EXPECT_TRUE(hamlogw_.Ended(10000)) << "the logbook is closed";
  EXPECT_FALSE(IsWindow(main_window));
  EXPECT_TRUE(ButtonEnabled(kBack));
  EXPECT_TRUE(ButtonEnabled(kStart));
  EXPECT_EQ(Text(kLbl_In_f1), confirm::ShortenPath(log, 34));
  EXPECT_EQ(Text(kLbl_In_r1), "     2") << "the chosen log's count, as after Open";
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");

  ASSERT_TRUE(drive::Command(builder_, kBack));
  main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(IsWindow(builder_));
  EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status) << "Back saves the status as loaded";
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// The call-sign window the operator had open comes back with the main window
// after a rebuild from the main window's menu; one that was closed stays so.
TEST_F(BuilderWindow, TheCallSignWindowComesBackAfterTheBuilderWhenItWasOpen) {
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  for (const bool open_before : {true, false}) {
    SCOPED_TRACE(open_before ? "open before" : "closed before");
    if (open_before) {
      ASSERT_TRUE(drive::Command(main_window, tovaro_form::kMnuCall_QSOs));
      ASSERT_NE(drive::WaitForTop(names::kFormWindowClass, call_qsos_form::kCaption), nullptr);
    } else if (HWND call_window = FindWindowA(names::kFormWindowClass, call_qsos_form::kCaption)) {
      PostMessageA(call_window, WM_CLOSE, 0, 0);  // back from the round before
      ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(call_window); }));
    }
    ASSERT_TRUE(drive::Command(main_window, tovaro_form::kMnuDX_cfm));
    builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
    ASSERT_NE(builder_, nullptr);
    EXPECT_EQ(FindWindowA(names::kFormWindowClass, call_qsos_form::kCaption), nullptr);
    ASSERT_TRUE(drive::Command(builder_, kBack));
    main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(drive::WaitFor([&] { return IsWindowVisible(main_window) != FALSE; }));
    if (open_before) {
      HWND call_window = drive::WaitForTop(names::kFormWindowClass, call_qsos_form::kCaption);
      EXPECT_TRUE(call_window && IsWindowVisible(call_window)) << "the call-sign window comes back";
    } else {
      Sleep(500);
      HWND call_window = FindWindowA(names::kFormWindowClass, call_qsos_form::kCaption);
      EXPECT_FALSE(call_window && IsWindowVisible(call_window)) << "a closed call-sign window stays closed";
    }
  }
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// A database chosen but not built: Back builds its status first, so the main
// window (and every later start) shows the chosen log and not the previous one.
TEST_F(BuilderWindow, BackAfterChoosingADatabaseWithoutStartBuildsItsStatus) {
  const std::string first = WriteLog("first", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  const std::string second = WriteLog("second", {test::Qso("VK3BBB", "7.010", "SSB", "J *")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + first + "\r\nDX_cfm_auto_flag=0\r\n");
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7);
  EXPECT_EQ(StatusCell(test::ReadFile(app_ + "DX_qsos.csv"), kAustralia, b14, kCw), "1");

  ASSERT_TRUE(drive::Command(main_window, tovaro_form::kMnuDX_cfm));
  builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
  ASSERT_NE(builder_, nullptr);
  ASSERT_NO_FATAL_FAILURE(Open(second));
  ASSERT_TRUE(drive::Command(builder_, kBack));
  main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");
  EXPECT_EQ(StatusCell(status, kAustralia, b14, kCw), " ") << "nothing of the first log";
  EXPECT_EQ(StatusCell(status, kAustralia, b7, kSsb), "1");
  EXPECT_EQ(test::ReadFile(app_ + "Hamlog.hdb"), test::ReadFile(second)) << "the snapshot of the chosen log";
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Back chosen while a build runs (here while the build's message about a
// missing master waits) is taken once the build has ended: the status files
// stay whole and the main window follows.
TEST_F(BuilderWindow, BackDuringABuildIsTakenWhenTheBuildEnds) {
  std::string status;
  ASSERT_NO_FATAL_FAILURE(BuildOneQso(status));

  DeleteFileA((app_ + "JA_cfm.mas").c_str());
  ASSERT_TRUE(drive::SetChildText(builder_, kTxtQSL_Q, "Q"));
  ASSERT_TRUE(drive::Command(builder_, kStart));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(ButtonEnabled(kStart));
  ASSERT_TRUE(drive::Command(builder_, kBack));
  Sleep(500);
  EXPECT_TRUE(IsWindow(builder_)) << "the builder stays while the build runs";
  EXPECT_EQ(drive::FindTop(names::kFormWindowClass, tovaro_form::kCaption), nullptr);
  PostMessageA(box, WM_COMMAND, IDOK, 0);

  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(IsWindow(builder_));
  EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status);
  EXPECT_NE(Ini().find("QSL_Q_moji=Q\r\n"), std::string::npos) << Ini();
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Back after a Start that succeeded hands over without a second build: a
// build now would stop at the master removed after Start and say so.
TEST_F(BuilderWindow, BackAfterASuccessfulStartDoesNotBuildAgain) {
  std::string status;
  ASSERT_NO_FATAL_FAILURE(BuildOneQso(status));
  DeleteFileA((app_ + "DX_cfm.mas").c_str());
  ASSERT_TRUE(drive::Command(builder_, kBack));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr);
  EXPECT_EQ(drive::FindTop("#32770", "Tovaro"), nullptr) << "no second build";
  EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status);
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Without the logbook's libraries beside Tovaro, beside the log or on the
// system's path, the start-up builds nothing: it says which library is
// missing, writes no status file and records no stamp, and the builder
// offers no Start and says why. With the libraries beside the log only, the
// same start builds.
TEST_F(BuilderWindow, LibrariesAreLookedForBesideTheLogAndNoneMeansNoBuild) {
  for (const char* dll : {names::kHamlog50Dll, names::kThdll2VbDll}) DeleteFileA((app_ + dll).c_str());
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
  // Started from its own folder, so the working folder holds no library either.
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\"", app_));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(drive::ChildText(box, 0xFFFF).find("Hamlog50.dll"), std::string::npos);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
  ASSERT_NE(builder_, nullptr);
  EXPECT_FALSE(ButtonEnabled(kStart));
  EXPECT_NE(Text(kLblMsg).find("Hamlog50.dll"), std::string::npos) << Text(kLblMsg);
  EXPECT_FALSE(test::Exists(app_ + "DX_qsos.csv"));
  EXPECT_EQ(Ini().find("hamlog_hdb_dir_FileDateTime_QSO=2"), std::string::npos) << Ini();
  PostMessageA(builder_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tovaro_.Ended(10000));

  test::InstallFiles(root_.path + "log\\", {names::kHamlog50Dll, names::kThdll2VbDll});
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\"", app_));
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr) << "built with the libraries beside the log";
  EXPECT_EQ(StatusCell(test::ReadFile(app_ + "DX_qsos.csv"), kAustralia, vocab::BandIndexOf(14), kCw), "1");
  EXPECT_NE(Ini().find("hamlog_hdb_dir_FileDateTime_QSO=2"), std::string::npos) << Ini();
  drive::Command(main_window, tovaro_form::kMnuEnd);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// A log in Tovaro's own folder would be its own snapshot: Open refuses it
// with the start-up's message, and nothing is chosen or stored.
TEST_F(BuilderWindow, OpenRefusesALogInTovarosFolder) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *")});
  for (const char* ext : {".hdb", ".dx0", ".dx1", ".dx2", ".dx3", ".dx4", ".fdt", ".mst"})
    CopyFileA((root_.path + "log\\Hamlog" + ext).c_str(), (app_ + "Hamlog" + ext).c_str(), FALSE);
  ASSERT_TRUE(drive::Command(builder_, kOpen));
  ASSERT_TRUE(drive::AnswerOpenDialog(kOpenTitle, app_ + "Hamlog.hdb"));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(drive::ChildText(box, 0xFFFF).find("Tovaro のコピー先が Hamlog のデータベースそのものです。"), std::string::npos)
      << drive::ChildText(box, 0xFFFF);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  Sleep(300);
  EXPECT_EQ(Text(kLbl_In_f1), "Hamlog.hdb を指定する");
  EXPECT_FALSE(ButtonEnabled(kStart));
  EXPECT_EQ(Ini(), "");
}

// The log Tovaro follows is checked before its snapshot is replaced: a log
// renamed away is said and changes nothing; another log under the same name
// is asked about, and "No" keeps the snapshot and the status and opens the
// builder to choose the log.
TEST_F(BuilderWindow, AVanishedLogIsSaidAndAnotherLogIsAskedAboutBeforeTheSnapshotGoes) {
  const std::string log = WriteLog("log", {test::Qso("VK2AAA", "14.025", "CW", "J *"),
                                           test::Qso("VK3BBB", "7.010", "SSB", "J  ")});
  test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
  auto start_and_end = [&] {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
    HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
    ASSERT_NE(main_window, nullptr);
    drive::Command(main_window, tovaro_form::kMnuEnd);
    ASSERT_TRUE(tovaro_.Ended(10000));
    tovaro_ = {};
  };
  ASSERT_NO_FATAL_FAILURE(start_and_end());  // the first start copies the log and builds
  const std::string snapshot = test::ReadFile(app_ + "Hamlog.hdb");
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");
  ASSERT_NE(status.find(",1,"), std::string::npos) << status;
  auto expect_kept = [&](const char* when) {
    EXPECT_EQ(test::ReadFile(app_ + "Hamlog.hdb"), snapshot) << when;
    EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status) << when;
  };

  ASSERT_TRUE(MoveFileA(log.c_str(), (log + ".away").c_str()));
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(drive::ChildText(box, 0xFFFF).find("データベースが見つかりません"), std::string::npos)
      << drive::ChildText(box, 0xFFFF);
  EXPECT_NE(drive::ChildText(box, 0xFFFF).find(log), std::string::npos);
  drive::Click(box, IDOK);
  HWND main_window = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption);
  ASSERT_NE(main_window, nullptr) << "the status is still there to show";
  drive::Command(main_window, tovaro_form::kMnuEnd);
  ASSERT_TRUE(tovaro_.Ended(10000));
  tovaro_ = {};
  expect_kept("log renamed away");

  DeleteFileA((log + ".away").c_str());
  WriteLog("log", {test::Qso("JA1XYZ", "7.010", "SSB", "J  ", "10")});
  ASSERT_TRUE(test::StampAsChanged(log));
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(drive::ChildText(box, 0xFFFF).find("別のログ"), std::string::npos) << drive::ChildText(box, 0xFFFF);
  EXPECT_FALSE(drive::FindTop(names::kFormWindowClass, kProgressCaption)) << "nothing built before the answer";
  drive::Click(box, IDNO);
  builder_ = drive::WaitForTop(names::kFormWindowClass, kCaption);
  ASSERT_NE(builder_, nullptr) << "the builder opens to choose the log";
  EXPECT_EQ(Text(kLbl_In_f1), confirm::ShortenPath(log, 34));
  PostMessageA(builder_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tovaro_.Ended(10000));
  expect_kept("another log declined");
}

}  // namespace
