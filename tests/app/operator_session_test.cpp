// A whole operator session, end to end, with the real programs: the first run
// of Tovaro in an empty program folder (the builder window: the log chosen in
// the file-open dialog, the automatic start ticked, Start, Back), the main
// window starting the logbook by itself, an entry typed into the logbook and
// read back from the main window's grid through its messages, a special call
// filling the call-sign window, one contact stored, and "終了". Afterwards the
// status files, the snapshot and the logbook's own database are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "confirm/list_kind.h"
#include "confirm/status_files.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "substitute/database.h"
#include "substitute/hamlogw_ids.h"
#include "tests/app/program_folder.h"
#include "tests/support/test_files.h"
#include "text/sjis.h"
#include "tools/drive/window_drive.h"
#include "tests/support/logbook_records.h"

namespace {

constexpr const char* kAustralia = "776A";
constexpr const char* kOpenDialogTitle = "Hamlog用 *.hdbを開く";
constexpr COLORREF kConfirmedRed = RGB(255, 0, 0), kWorkedBlue = RGB(0, 0, 255);
constexpr COLORREF kOwnCallGreen = RGB(128, 255, 128), kHighlightYellow = RGB(255, 255, 0);
constexpr int kCw = 1, kSsb = 2;

// The log before the session: Australia worked on 20m SSB by VK3BBB and
// confirmed on 20m CW by VK2AAA, whom the operator works again.
const std::vector<hamlog::Record>& LogBefore() {
  static const std::vector<hamlog::Record> log = {
      test::Qso("VK2AAA", "14.025", "CW", "J *", kAustralia),
      test::Qso("VK3BBB", "14.200", "SSB", "J  ", kAustralia),
      test::Qso("JA1AAA", "7.010", "SSB", "J  ", "10"),
  };
  return log;
}

std::vector<hamlog::Record> ReadLog(const std::string& path) {
  std::vector<hamlog::Record> records;
  hamlog::for_each_record(path, [&](int32_t, const hamlog::Record& r) { records.push_back(r); });
  return records;
}

std::string Trimmed(const std::string& text) { return std::string(sjis::TrimBlanks(text)); }

confirm::EntityRow StatusRow(const std::string& status_file, const std::string& code) {
  std::string file = test::ReadFile(status_file);
  for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2) {
    confirm::EntityRow row = confirm::ParseStatusLine(confirm::kDxList, file.substr(at, end - at));
    if (Trimmed(row.code) == code) return row;
  }
  return {};
}

class OperatorSession : public testing::Test {
 protected:
  OperatorSession() : root_("operator_session") {
    app_ = root_.path + "トバロ\\";
    logs_ = root_.path + "表log\\";
    test::MakeDir(app_);
    test::MakeDir(logs_);
    // The program folder as the zip lays it out; the logbook's libraries are
    // found beside the program.
    test::InstallTovaro(app_);
    test::InstallLogbook(logs_);
    test::WriteFile(app_ + names::kDxSpecialFile, "VK2AAA,776A,VK,Australia\r\n");
    log_ = logs_ + "Hamlog.hdb";
    hamlog::LogWriter writer;
    std::string error;
    EXPECT_TRUE(writer.open(log_, &error)) << error;
    for (const hamlog::Record& r : LogBefore()) EXPECT_TRUE(writer.add(r, &error)) << error;
    EXPECT_TRUE(writer.finish(&error)) << error;
  }

  HWND Form(const char* caption) { return drive::WaitForTop(names::kFormWindowClass, caption, 30000); }

  // The first run: the builder window, the log chosen, the status built, Back.
  void FirstRun() {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\"", app_));
    HWND builder = Form(dx_cfm_form::kCaption);
    ASSERT_TRUE(builder) << "no builder window on the first run";
    EXPECT_EQ(drive::ChildText(builder, dx_cfm_form::kLbl_In_f1), "Hamlog.hdb を指定する");
    ASSERT_TRUE(drive::Command(builder, dx_cfm_form::kOpen));
    ASSERT_TRUE(drive::AnswerOpenDialog(kOpenDialogTitle, log_));
    ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(builder, dx_cfm_form::kLbl_In_r1) == "     3"; }));
    ASSERT_TRUE(drive::Click(builder, dx_cfm_form::kCheck1));  // the main window starts the logbook
    ASSERT_TRUE(drive::Command(builder, dx_cfm_form::kStart));
    ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(builder, dx_cfm_form::kLblMsg) == " 処理終了"; },
                               60000));
    built_status_ = test::ReadFile(app_ + names::kDxStatusFile);
    ASSERT_TRUE(drive::Command(builder, dx_cfm_form::kBack));
    main_ = Form(tovaro_form::kCaption);
    ASSERT_TRUE(main_) << "Back did not open the main window";
    ASSERT_TRUE(logbook_ = drive::WaitForTop(hamlogw::kWindowClass, nullptr, 30000))
        << "the main window did not start the logbook";
    ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_, tovaro_form::kLabel2) == "3"; }, 30000));
  }

  void Type(int field, const std::string& text) {
    ASSERT_TRUE(drive::SetChildText(logbook_, hamlogw::kFieldEditBase + field, text));
  }

  LRESULT Cell(HWND form, int grid, unsigned query, int row, int col) {
    return SendMessageA(drive::Child(form, grid), query, row, col);
  }

  test::ScratchFolder root_;
  std::string app_, logs_, log_, built_status_;
  drive::Process tovaro_;
  HWND main_ = nullptr, logbook_ = nullptr;
};

TEST_F(OperatorSession, FromTheFirstRunToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(FirstRun());
  const int b14 = vocab::BandIndexOf(14), b21 = vocab::BandIndexOf(21);

  // The call-sign window, for the special call about to be typed.
  ASSERT_TRUE(drive::Command(main_, tovaro_form::kMnuCall_QSOs));
  HWND calls = Form(call_qsos_form::kCaption);
  ASSERT_TRUE(calls);

  // An entry: the special call again, on 15m CW.
  Type(1, "VK2AAA");
  Type(6, "21.020");
  Type(7, "CW");
  Type(8, kAustralia);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_, tovaro_form::kLblCode) == kAustralia; }));
  const int grid = tovaro_form::kMSFlexGrid1;
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellFore, b14, kCw), LRESULT(kConfirmedRed));
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellFore, b14, kSsb), LRESULT(kWorkedBlue));
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellBack, b14, kCw), LRESULT(kOwnCallGreen));  // this call's own
  EXPECT_NE(Cell(main_, grid, tovaro_form::kGridCellBack, b14, kSsb), LRESULT(kOwnCallGreen));
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellBack, b21, 0), LRESULT(kHighlightYellow));
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellBack, 0, kCw), LRESULT(kHighlightYellow));
  EXPECT_EQ(Cell(main_, grid, tovaro_form::kGridCellTextLength, b21, kCw), 0);  // not worked yet

  // The special call fills the call-sign window with its own QSOs.
  ASSERT_TRUE(drive::WaitFor([&] { return Trimmed(drive::ChildText(calls, call_qsos_form::kLblCall)) == "VK2AAA"; }));
  EXPECT_EQ(Trimmed(drive::ChildText(calls, call_qsos_form::kLblCode)), kAustralia);
  EXPECT_GT(Cell(calls, call_qsos_form::kMSFlexGrid1, tovaro_form::kGridCellTextLength, b14, kCw), 0);
  EXPECT_EQ(Cell(calls, call_qsos_form::kMSFlexGrid1, tovaro_form::kGridCellTextLength, b14, kSsb), 0);

  // The contact is stored: the count rises.
  ASSERT_TRUE(drive::Click(logbook_, hamlogw::kStoreButton));
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_, tovaro_form::kLabel2) == "4"; }));

  // "終了" ends both programs.
  ASSERT_TRUE(drive::Command(main_, tovaro_form::kMnuEnd));
  ASSERT_TRUE(tovaro_.Ended(20000)) << "Tovaro did not end";
  EXPECT_TRUE(drive::WaitFor([] { return !FindWindowA(hamlogw::kWindowClass, nullptr); }))
      << "the logbook did not close";

  // The status file: 15m CW of Australia is worked now, nothing else changed.
  const std::string status_file = app_ + names::kDxStatusFile;
  confirm::EntityRow before = StatusRow(status_file, kAustralia);  // read after the end
  EXPECT_EQ(before.Cell(b21, kCw), confirm::kWorkedCell);
  EXPECT_EQ(before.Cell(b14, kCw), confirm::kConfirmedCell);
  EXPECT_EQ(before.Cell(b14, kSsb), confirm::kWorkedCell);
  test::WriteFile(app_ + "built.csv", built_status_);
  EXPECT_EQ(StatusRow(app_ + "built.csv", kAustralia).Cell(b21, kCw), confirm::kNotWorked);

  // The logbook's database holds the log as it was plus the stored contact,
  // and so does the snapshot.
  for (const std::string& path : {log_, app_ + "Hamlog.hdb"}) {
    SCOPED_TRACE(path);
    const std::vector<hamlog::Record> records = ReadLog(path);
    ASSERT_EQ(records.size(), LogBefore().size() + 1);
    for (std::size_t i = 0; i < LogBefore().size(); ++i) EXPECT_EQ(records[i].field, LogBefore()[i].field) << i;
    EXPECT_EQ(Trimmed(records.back().field[1]), "VK2AAA");
    EXPECT_EQ(Trimmed(records.back().field[6]), "21.020");
  }
}

}  // namespace
