// The call-sign window and the special call-sign table editors of Tovaro.exe,
// driven from outside through their controls and menu commands.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/call_qsos_form_ids.h"
#include "app/host_link_win.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/forms/frm_set_form_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "substitute/database.h"
#include "substitute/hamlogw_ids.h"
#include "tests/app/program_folder.h"
#include "tests/support/test_files.h"
#include "tools/drive/window_drive.h"
#include "tests/support/logbook_records.h"

namespace {

namespace cq = call_qsos_form;
namespace fs = frm_set_form;

constexpr const char* kAustralia = "776A";
constexpr int kCw = 1, kSsb = 2;

class CallQsos : public testing::Test {
 protected:
  CallQsos() : root_("call_qsos") {
    app_ = root_.path + "トバロ\\";
    test::MakeDir(app_);
    test::InstallTovaro(app_);
    log_ = root_.path + "Hamlog.hdb";
    test::WriteFile(app_ + names::kSettingsFile,
                    "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ + "\r\nDX_cfm_auto_flag=0\r\n");
    hamlog::LogWriter writer;
    std::string error;
    writer.open(log_, &error);
    writer.add(test::Qso("VK2AAA", "14.025", "CW", "J *", kAustralia), &error);
    writer.add(test::Qso("JA1AB", "7.010", "SSB", "J  ", "10"), &error);
    writer.finish(&error);
  }

  std::string Table(const char* name) const { return app_ + name; }

  void StartTovaro() {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\"", app_));
    ASSERT_TRUE(main_ = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption));
  }

  // The main window's "Call_QSOs".
  void OpenCallWindow() {
    drive::Command(main_, tovaro_form::kMnuCall_QSOs);
    ASSERT_TRUE(call_ = drive::WaitForTop(names::kFormWindowClass, cq::kCaption));
  }

  HWND OpenEditor(int menu, const char* caption) {
    drive::Command(call_, menu);
    HWND editor = drive::WaitForTop(names::kFormWindowClass, caption);
    EXPECT_TRUE(drive::WaitFor([&] { return !IsWindow(call_); })) << "the call-sign window closes meanwhile";
    return editor;
  }

  // frmSet_X's Exit: the table is written and the call-sign window opens again.
  void ExitEditor(HWND editor) {
    drive::Command(editor, fs::kMnuExit);
    ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(editor); }));
    ASSERT_TRUE(call_ = drive::WaitForTop(names::kFormWindowClass, cq::kCaption));
  }

  // Where the domestic editor writes its new table first.
  std::string Blocker() { return Table(names::kJaSpecialFile) + ".new"; }
  // JA1AB registered in the domestic editor over a table holding JR1OLD,
  // with a folder where the new table would be written.
  void RegisterWhereTheTableCannotBeWritten(HWND& editor) {
    test::WriteFile(Table(names::kJaSpecialFile), "JR1OLD\r\n");
    ASSERT_NO_FATAL_FAILURE(StartTovaro());
    ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
    editor = OpenEditor(cq::kMnuSet_JA, fs::kJaCaption);
    ASSERT_TRUE(editor);
    Type(editor, fs::kTxtCall, "JA1AB");
    drive::Click(editor, fs::kCommand1);
    ASSERT_TRUE(test::MakeDir(Blocker()));
  }
  // The box naming the table that could not be written, answered `button`
  // (IDNO stays, IDYES discards the editor's changes); the file keeps what
  // it held either way.
  void AnswerCannotWrite(int button) {
    HWND box = drive::WaitForTop("#32770", nullptr);
    ASSERT_TRUE(box);
    const std::string text = drive::ChildText(box, 0xFFFF);
    EXPECT_NE(text.find("Call_set_JA.txt"), std::string::npos) << text;
    ASSERT_TRUE(drive::Child(box, button)) << "the box offers " << button;
    drive::Click(box, button);
    ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(box); }));
    EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JR1OLD\r\n");
  }
  // ... answered "stay": the editor stays with its entries.
  void DismissCannotWrite(HWND editor) {
    ASSERT_NO_FATAL_FAILURE(AnswerCannotWrite(IDNO));
    EXPECT_TRUE(IsWindow(editor)) << "the entries are still there to save";
  }

  void End() {
    drive::Command(main_, tovaro_form::kMnuEnd);
    EXPECT_TRUE(tovaro_.Ended(10000));
  }

  // The logbook beside Tovaro, followed once the main window shows its count.
  void StartLogbook() {
    ASSERT_TRUE(hamlogw_.Start("\"" + drive::ProgramFolder() + "Hamlogw.exe\" \"" + log_ + "\""));
    ASSERT_TRUE(logbook_ = drive::WaitForTop(hamlogw::kWindowClass, nullptr));
    ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_, tovaro_form::kLabel2) == "2"; }));
  }
  void TypeIntoLogbook(const char* call, const char* freq, const char* mode, const char* code) {
    for (auto [field, text] : {std::pair{1, call}, {6, freq}, {7, mode}, {8, code}})
      SendMessageA(GetDlgItem(logbook_, hamlogw::kFieldEditBase + field), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(text));
  }

  // The frame's close button.
  static void CloseByFrame(HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }

  LRESULT ListCount(HWND window, int id) { return SendMessageA(drive::Child(window, id), LB_GETCOUNT, 0, 0); }
  // Read as UTF-16: Wine hands another process's list-box text over unconverted.
  std::string ListItem(HWND window, int id, int index) {
    wchar_t wide[256] = L"";
    SendMessageW(drive::Child(window, id), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide));
    char text[512] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
  }
  std::vector<std::string> ListItems(HWND window, int id) {
    std::vector<std::string> items;
    for (LRESULT i = 0; i < ListCount(window, id); ++i) items.push_back(ListItem(window, id, static_cast<int>(i)));
    return items;
  }
  // A click on an entry: the selection moves, the list tells its window.
  void Choose(HWND window, int id, int index) {
    HWND list = drive::Child(window, id);
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  }
  bool Visible(HWND window, int id) { return IsWindowVisible(drive::Child(window, id)) != FALSE; }
  LRESULT Cell(HWND window, unsigned query, int row, int col) {
    return SendMessageA(drive::Child(window, cq::kMSFlexGrid1), query, row, col);
  }
  void Type(HWND window, int id, const std::string& text) { drive::SetChildText(window, id, text); }

  test::ScratchFolder root_;
  std::string app_, log_;
  drive::Process tovaro_, hamlogw_;
  HWND main_ = nullptr, call_ = nullptr, logbook_ = nullptr;
};

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7);

TEST_F(CallQsos, WithoutTablesTheListIsEmptyAndSearchDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  EXPECT_EQ(drive::ChildText(call_, cq::kLabel1), "Call  ：");
  EXPECT_EQ(drive::ChildText(call_, cq::kLabel2), "Code ： ");
  EXPECT_EQ(ListCount(call_, cq::kList1), 0);
  EXPECT_FALSE(Visible(call_, cq::kList1));
  drive::Command(call_, cq::kMnuSearch);
  Sleep(300);
  EXPECT_FALSE(Visible(call_, cq::kList1)) << "Search is disabled";

  drive::Command(call_, cq::kMnuEnd);
  EXPECT_TRUE(drive::WaitFor([&] { return !IsWindow(call_); }));
  EXPECT_NE(test::ReadFile(app_ + names::kPositionFile).find("[Position_Call_QSOs]"), std::string::npos);
  End();
}

TEST_F(CallQsos, ChoosingAnEntryShowsItsCallKeyEntityAndQsos) {
  test::WriteFile(Table(names::kDxSpecialFile), "VK2AAA,776A  ,VK,Australia\r\n");
  test::WriteFile(Table(names::kJaSpecialFile), "JA1AB\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  EXPECT_EQ(ListItems(call_, cq::kList1), (std::vector<std::string>{"VK2AAA", "JA1AB"}));

  drive::Command(call_, cq::kMnuSearch);
  ASSERT_TRUE(drive::WaitFor([&] { return Visible(call_, cq::kList1); }));
  drive::Command(call_, cq::kMnuSearchCancel);
  ASSERT_TRUE(drive::WaitFor([&] { return !Visible(call_, cq::kList1); }));

  // The domestic entry: its call key with the blank, no entity.
  drive::Command(call_, cq::kMnuSearch);
  ASSERT_TRUE(drive::WaitFor([&] { return Visible(call_, cq::kList1); }));
  Choose(call_, cq::kList1, 1);
  EXPECT_EQ(drive::ChildText(call_, cq::kLblCall), "JA1AB ");
  EXPECT_EQ(drive::ChildText(call_, cq::kLblCode), "");
  EXPECT_EQ(drive::ChildText(call_, cq::kLblEntityname), "");
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellFore, b7, kSsb), RGB(0, 0, 255));
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellBack, b7, kSsb), RGB(128, 255, 128));
  EXPECT_FALSE(Visible(call_, cq::kList1));

  Choose(call_, cq::kList1, 0);
  EXPECT_EQ(drive::ChildText(call_, cq::kLblCall), "VK2AAA");
  EXPECT_EQ(drive::ChildText(call_, cq::kLblCode), "776A");
  EXPECT_EQ(drive::ChildText(call_, cq::kLblEntity), "VK");
  EXPECT_EQ(drive::ChildText(call_, cq::kLblEntityname), "Australia");
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellFore, b14, kCw), RGB(255, 0, 0));
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellTextLength, b7, kSsb), 0) << "the window was reset";
  End();
}

// Before the link attaches (no logbook window yet) the main window's
// messages are not the link's: a reply sent to it and the catch-up message
// change nothing, and the call-sign window keeps what it shows.
TEST_F(CallQsos, DetachedTheLinkActsOnNoMessageOfTheMainWindow) {
  test::WriteFile(Table(names::kDxSpecialFile), "VK2AAA,776A  ,VK,Australia\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  drive::Command(call_, cq::kMnuSearch);
  ASSERT_TRUE(drive::WaitFor([&] { return Visible(call_, cq::kList1); }));
  Choose(call_, cq::kList1, 0);
  ASSERT_EQ(drive::ChildText(call_, cq::kLblCall), "VK2AAA");
  const std::string snapshot = test::ReadFile(app_ + "Hamlog.hdb");
  std::string entry = "\r\nVK3BBB\r\n\r\n\r\n\r\n\r\n7.010\r\nCW\r\n776A\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  for (const char* count : {"Count=9", "Count=0"}) {
    for (std::string reply : {entry, std::string(count)}) {
      COPYDATASTRUCT copy{0x00130074, static_cast<DWORD>(reply.size()), reply.data()};
      SendMessageA(main_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    PostMessageA(main_, hostlink::kCatchUpMessage, 0, 0);
  }
  InvalidateRect(main_, nullptr, TRUE);
  Sleep(1200);
  EXPECT_EQ(drive::ChildText(call_, cq::kLblCall), "VK2AAA");
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellFore, b14, kCw), RGB(255, 0, 0));
  EXPECT_EQ(drive::ChildText(main_, tovaro_form::kLblCode), "");
  EXPECT_EQ(test::ReadFile(app_ + "Hamlog.hdb"), snapshot);
  End();
}

TEST_F(CallQsos, ASpecialCallTypedIntoTheLogbookFillsTheWindow) {
  test::WriteFile(Table(names::kDxSpecialFile), "VK2AAA,776A,VK,Australia\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  ASSERT_TRUE(hamlogw_.Start("\"" + drive::ProgramFolder() + "Hamlogw.exe\" \"" + log_ + "\""));
  HWND logbook = drive::WaitForTop(hamlogw::kWindowClass, nullptr);
  ASSERT_TRUE(logbook);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(main_, tovaro_form::kLabel2) == "2"; }));

  for (auto [field, text] : {std::pair{1, "VK2AAA"}, {6, "21.020"}, {7, "CW"}, {8, kAustralia}}) {
    SendMessageA(GetDlgItem(logbook, hamlogw::kFieldEditBase + field), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text));
  }
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(call_, cq::kLblCall) == "VK2AAA"; }));
  EXPECT_EQ(drive::ChildText(call_, cq::kLblEntityname), "Australia");
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellFore, b14, kCw), RGB(255, 0, 0));
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellBack, b14, kCw), RGB(128, 255, 128));

  // The logbook's form emptied: the call-sign window is reset with the main grid.
  for (int field : {1, 6, 7, 8}) SendMessageA(GetDlgItem(logbook, hamlogw::kFieldEditBase + field), WM_SETTEXT, 0,
                                              reinterpret_cast<LPARAM>(""));
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(call_, cq::kLblCall).empty(); }));
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellTextLength, b14, kCw), 0);
  End();
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

// Closed by its frame, the main window takes the call-sign window with it and
// Tovaro ends; the logbook stays open.
TEST_F(CallQsos, ClosingTheMainWindowByItsFrameEndsTovaroWithTheCallWindow) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  CloseByFrame(main_);
  EXPECT_TRUE(tovaro_.Ended(10000)) << "call-sign window left: " << IsWindow(call_);
  EXPECT_TRUE(IsWindow(logbook_));
  const std::string positions = test::ReadFile(app_ + names::kPositionFile);
  EXPECT_NE(positions.find("[Position_Call_QSOs]"), std::string::npos) << positions;
  EXPECT_NE(positions.find("[Position_Tovaro]"), std::string::npos) << positions;
  CloseByFrame(logbook_);
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

// An editor open when the main window closes keeps its edits: it stays until
// the operator closes it, writes its table, and Tovaro ends with it instead
// of reopening a call-sign window nothing would fill.
TEST_F(CallQsos, AnEditorLeftOpenAfterTheMainWindowWritesItsTableAndEndsTovaro) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  HWND editor = OpenEditor(cq::kMnuSet_JA, fs::kJaCaption);
  ASSERT_TRUE(editor);
  CloseByFrame(main_);
  ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(main_); }));
  EXPECT_TRUE(IsWindow(editor));
  Type(editor, fs::kTxtCall, "JA1AB");
  drive::Click(editor, fs::kCommand1);
  CloseByFrame(editor);
  EXPECT_TRUE(tovaro_.Ended(10000)) << "call-sign window: " << drive::FindTop(names::kFormWindowClass, cq::kCaption);
  EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JA1AB\r\n");
}

// "終了" with an editor open writes the editor's table as its Exit would; an
// editor whose table cannot be written keeps Tovaro running with its entries.
TEST_F(CallQsos, EndWritesTheTablesOfOpenEditorsFirst) {
  HWND editor = nullptr;
  ASSERT_NO_FATAL_FAILURE(RegisterWhereTheTableCannotBeWritten(editor));
  drive::Command(main_, tovaro_form::kMnuEnd);
  ASSERT_NO_FATAL_FAILURE(DismissCannotWrite(editor));
  EXPECT_TRUE(IsWindow(main_)) << "Tovaro keeps running";

  RemoveDirectoryA(Blocker().c_str());
  End();
  EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JA1AB\r\nJR1OLD\r\n");
}

// The call typed before the window was opened shows at once, without waiting
// for the entry to change.
TEST_F(CallQsos, OpenedWhileASpecialCallIsTypedTheWindowShowsItAtOnce) {
  test::WriteFile(Table(names::kDxSpecialFile), "VK2AAA,776A,VK,Australia\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  TypeIntoLogbook("VK2AAA", "21.020", "CW", kAustralia);
  ASSERT_TRUE(drive::WaitFor([&] { return drive::ChildText(call_, cq::kLblCall) == "VK2AAA"; }));
  drive::Command(call_, cq::kMnuEnd);  // closed while the call stays typed: the next opening loads it afresh
  ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(call_); }));
  Sleep(700);  // a poll, which finds the entry unchanged
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  EXPECT_TRUE(drive::WaitFor([&] { return drive::ChildText(call_, cq::kLblCall) == "VK2AAA"; }, 3000))
      << drive::ChildText(call_, cq::kLblCall);
  EXPECT_EQ(drive::ChildText(call_, cq::kLblEntityname), "Australia");
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellFore, b14, kCw), RGB(255, 0, 0));
  EXPECT_EQ(Cell(call_, tovaro_form::kGridCellBack, b14, kCw), RGB(128, 255, 128));
  End();
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

// Without stored positions the call-sign window opens under the main window
// and the editors beside it; where the operator puts a window, it reopens.
TEST_F(CallQsos, WindowsWithoutAStoredPlaceOpenBesideTheMainWindowThenWhereLeft) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  const RECT main = WindowRect(main_);
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  RECT call = WindowRect(call_);
  EXPECT_EQ(call.left, main.left);
  EXPECT_EQ(call.top, main.bottom) << "under the main window";

  for (auto [menu, caption] : {std::pair{cq::kMnuSet_DX, fs::kDxCaption}, {cq::kMnuSet_JA, fs::kJaCaption}}) {
    HWND editor = OpenEditor(menu, caption);
    ASSERT_TRUE(editor);
    const RECT placed = WindowRect(editor);
    EXPECT_EQ(placed.left, main.right) << caption;
    EXPECT_EQ(placed.top, main.top) << caption;
    ASSERT_NO_FATAL_FAILURE(ExitEditor(editor));
  }

  EXPECT_EQ(WindowRect(call_).top, main.bottom) << "reopened where it was";
  SetWindowPos(call_, nullptr, 300, 420, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CloseByFrame(call_);
  ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(call_); }));
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  call = WindowRect(call_);
  EXPECT_EQ(call.left, 300);
  EXPECT_EQ(call.top, 420);
  End();
}

// The builder, opened from the main window with no stored place, stands in
// the middle of the screen.
TEST_F(CallQsos, TheBuilderWithoutAStoredPlaceOpensInTheMiddleOfTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  drive::Command(main_, tovaro_form::kMnuDX_cfm);
  HWND builder = drive::WaitForTop(names::kFormWindowClass, dx_cfm_form::kCaption);
  ASSERT_TRUE(builder);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT placed = WindowRect(builder);
  EXPECT_NEAR((placed.left + placed.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((placed.top + placed.bottom) / 2, (work.top + work.bottom) / 2, 1);
  CloseByFrame(builder);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Every fixed caption of the two status windows fits its label in the
// label's font, so none is cut short.
TEST_F(CallQsos, TheFixedCaptionsFitTheirLabels) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  HDC screen = GetDC(nullptr);
  HFONT gothic = CreateFontA(-MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_MODERN, "ＭＳ ゴシック");
  HGDIOBJ previous = SelectObject(screen, gothic);
  struct Case {
    HWND window;
    int id;
    const char* ink;  // the caption without its trailing blanks
  };
  const Case cases[] = {
      {main_, tovaro_form::kLabel11, "Code   ："}, {main_, tovaro_form::kLabel10, "Entity ："},
      {call_, cq::kLabel1, "Call  ："},          {call_, cq::kLabel2, "Code ："},
      {call_, cq::kLabel10, "Entity ："},
  };
  for (const Case& c : cases) {
    SIZE extent{};
    GetTextExtentPoint32A(screen, c.ink, static_cast<int>(std::string(c.ink).size()), &extent);
    RECT label{};
    GetClientRect(drive::Child(c.window, c.id), &label);
    EXPECT_GE(label.right, extent.cx) << c.ink;
  }
  SelectObject(screen, previous);
  DeleteObject(gothic);
  ReleaseDC(nullptr, screen);
  End();
}

TEST_F(CallQsos, TheDxEditorFetchesRegistersDeletesAndWritesItsTable) {
  test::WriteFile(Table(names::kDxSpecialFile), "ZS1AAA,838A,ZS,South Africa\r\nA1BCD,1,P,Name\r\n");
  const std::string csv = app_ + "cty_dat\\csv\\";
  test::MakeDir(app_ + "cty_dat");
  test::MakeDir(csv);
  test::WriteFile(csv + "cty2023.csv", "Australia,  VK,=VK9MAV\r\n");
  test::WriteFile(csv + "cty1999.csv", "South Africa,  ZS,=VK9MAV\r\n");  // older: not used
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  HWND editor = OpenEditor(cq::kMnuSet_DX, fs::kDxCaption);
  ASSERT_TRUE(editor);
  EXPECT_EQ(ListItems(editor, fs::kList1), (std::vector<std::string>{"A1BCD", "ZS1AAA"}));
  EXPECT_FALSE(drive::IsEnabled(editor, fs::kCommand1));
  EXPECT_FALSE(drive::IsEnabled(editor, fs::kCommand5));
  Type(editor, fs::kTxtCall, "   ");
  EXPECT_FALSE(drive::IsEnabled(editor, fs::kCommand1)) << "blanks only";

  // An exact call of the newest list, its code from l_cty_thw.mas as it stands.
  Type(editor, fs::kTxtCall, " vk9mav");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCall), "VK9MAV");
  EXPECT_TRUE(drive::IsEnabled(editor, fs::kCommand1));
  EXPECT_TRUE(drive::IsEnabled(editor, fs::kCommand5));
  drive::Click(editor, fs::kCommand5);
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCode), "776A  ");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtEntity), "VK");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtEntityName), "Australia");
  drive::Click(editor, fs::kCommand1);
  EXPECT_EQ(drive::ChildText(editor, fs::kLabel1), "登 録 完 了");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCall), "");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCode), "");

  // A call of no list: the library's prefix and Master_DX.csv.
  Type(editor, fs::kTxtCall, "W1AW");
  SendMessageA(drive::Child(editor, fs::kTxtCall), WM_KEYDOWN, VK_RETURN, 0);  // Enter fetches too
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtEntity), "K");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtEntityName), "United States of America");
  drive::Click(editor, fs::kCommand1);
  EXPECT_EQ(ListItems(editor, fs::kList1), (std::vector<std::string>{"A1BCD", "VK9MAV", "W1AW", "ZS1AAA"}));

  // A click on an entry shows its fields; delete takes it out.
  Choose(editor, fs::kList1, 0);
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCall), "A1BCD");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtEntityName), "Name");
  drive::Click(editor, fs::kCommand2);
  EXPECT_EQ(drive::ChildText(editor, fs::kLabel1), "削 除 完 了");
  EXPECT_EQ(drive::ChildText(editor, fs::kTxtCall), "");

  ASSERT_NO_FATAL_FAILURE(ExitEditor(editor));
  EXPECT_EQ(test::ReadFile(Table(names::kDxSpecialFile)),
            "VK9MAV,776A  ,VK,Australia\r\nW1AW,678A  ,K,United States of America\r\nZS1AAA,838A,ZS,South Africa\r\n");
  EXPECT_EQ(ListItems(call_, cq::kList1), (std::vector<std::string>{"VK9MAV", "W1AW", "ZS1AAA"}))
      << "the reopened window reads the new table";

  // Opened and closed again: the same entries, the codes without their blanks.
  editor = OpenEditor(cq::kMnuSet_DX, fs::kDxCaption);
  ASSERT_TRUE(editor);
  ASSERT_NO_FATAL_FAILURE(ExitEditor(editor));
  EXPECT_EQ(test::ReadFile(Table(names::kDxSpecialFile)),
            "VK9MAV,776A,VK,Australia\r\nW1AW,678A,K,United States of America\r\nZS1AAA,838A,ZS,South Africa\r\n");
  End();
}

TEST_F(CallQsos, TheDomesticEditorKeepsOneEntryPerCallInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  HWND editor = OpenEditor(cq::kMnuSet_JA, fs::kJaCaption);
  ASSERT_TRUE(editor);
  EXPECT_EQ(drive::Child(editor, fs::kCommand5), nullptr);
  for (const char* call : {"jr1zzz", "JA1AB", "ja1ab"}) {
    Type(editor, fs::kTxtCall, call);
    drive::Click(editor, fs::kCommand1);
    EXPECT_EQ(drive::ChildText(editor, fs::kLabel1), "登 録 完 了") << call;
  }
  EXPECT_EQ(ListItems(editor, fs::kList1), (std::vector<std::string>{"JA1AB", "JR1ZZZ"}));
  drive::Click(editor, fs::kCommand2);  // nothing selected
  EXPECT_EQ(drive::ChildText(editor, fs::kLabel1), "削 除 完 了");
  EXPECT_EQ(ListCount(editor, fs::kList1), 2);
  // The call-sign window opened again meanwhile holds the table as it was.
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  EXPECT_EQ(ListCount(call_, cq::kList1), 0);
  PostMessageA(editor, WM_CLOSE, 0, 0);  // the frame closes as Exit does
  ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(editor); }));
  ASSERT_TRUE(drive::WaitFor([&] {
    call_ = drive::FindTop(names::kFormWindowClass, cq::kCaption);
    return call_ && ListCount(call_, cq::kList1) == 2;
  }));
  EXPECT_EQ(ListItems(call_, cq::kList1), (std::vector<std::string>{"JA1AB", "JR1ZZZ"})) << "loaded again at the close";
  EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JA1AB\r\nJR1ZZZ\r\n");
  EXPECT_NE(test::ReadFile(app_ + names::kPositionFile).find("[Position_frmSet_JA]"), std::string::npos);
  End();
}

TEST_F(CallQsos, AnEditorSaysWhenTheLookupSeesOnlyTheFirstEntries) {
  std::string calls;
  for (int i = 100; i < 202; ++i) calls += "JA1" + std::to_string(i) + "\r\n";
  test::WriteFile(Table(names::kJaSpecialFile), calls);
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
  EXPECT_EQ(ListCount(call_, cq::kList1), 101) << "the lookup holds 101";
  HWND editor = OpenEditor(cq::kMnuSet_JA, fs::kJaCaption);
  ASSERT_TRUE(editor);
  EXPECT_EQ(ListCount(editor, fs::kList1), 102);
  const std::string warning = drive::ChildText(editor, fs::kLabel1);
  EXPECT_NE(warning.find("101"), std::string::npos) << warning;
  Type(editor, fs::kTxtCall, "JA1ZZZ");
  EXPECT_EQ(drive::ChildText(editor, fs::kLabel1), "") << "a change empties the status line";
  drive::Click(editor, fs::kCommand1);
  const std::string registered = drive::ChildText(editor, fs::kLabel1);
  EXPECT_EQ(registered.rfind("登 録 完 了", 0), 0u) << registered;
  EXPECT_NE(registered.find("101"), std::string::npos) << registered;
  ASSERT_NO_FATAL_FAILURE(ExitEditor(editor));
  EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), calls + "JA1ZZZ\r\n");
  End();
}

TEST_F(CallQsos, AnEditorWhoseTableCannotBeWrittenSaysSoAndStaysOpen) {
  HWND editor = nullptr;
  ASSERT_NO_FATAL_FAILURE(RegisterWhereTheTableCannotBeWritten(editor));
  drive::Command(editor, fs::kMnuExit);
  ASSERT_NO_FATAL_FAILURE(DismissCannotWrite(editor));

  RemoveDirectoryA(Blocker().c_str());
  ASSERT_NO_FATAL_FAILURE(ExitEditor(editor));
  EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JA1AB\r\nJR1OLD\r\n");
  End();
}

// "終了" writes the table of every open editor: the DX editor's alone, and
// both editors' when both are open.
TEST_F(CallQsos, EndWritesTheTableOfEachOpenEditor) {
  const struct Editor {
    int menu;
    const char* caption;
    const char* call;
    const char* table;
    const char* written;
  } kDx{cq::kMnuSet_DX, fs::kDxCaption, "VK9XX", names::kDxSpecialFile, "VK9XX,,,\r\n"},
      kJa{cq::kMnuSet_JA, fs::kJaCaption, "JA1AB", names::kJaSpecialFile, "JA1AB\r\n"};
  const struct {
    const char* what;
    std::vector<Editor> open;
  } kCases[] = {{"the DX editor", {kDx}}, {"both editors", {kDx, kJa}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (const Editor& e : c.open) DeleteFileA(Table(e.table).c_str());
    ASSERT_NO_FATAL_FAILURE(StartTovaro());
    for (const Editor& e : c.open) {
      ASSERT_NO_FATAL_FAILURE(OpenCallWindow());
      HWND editor = OpenEditor(e.menu, e.caption);
      ASSERT_TRUE(editor);
      Type(editor, fs::kTxtCall, e.call);
      drive::Click(editor, fs::kCommand1);
    }
    End();
    for (const Editor& e : c.open) EXPECT_EQ(test::ReadFile(Table(e.table)), e.written) << e.caption;
    tovaro_ = {};
  }
}

// An editor whose table cannot be written offers the way out: its changes
// discarded, it closes, whether closed by its Exit, by "終了" or, after the
// main window's frame close, by its own frame; Tovaro then ends as it would
// have. The table keeps what it held.
TEST_F(CallQsos, AnEditorThatCannotWriteMayDiscardItsChangesAndClose) {
  enum class Close { kExit, kEnd, kFrameAfterMain };
  const struct {
    const char* what;
    Close close;
  } kCases[] = {{"Exit", Close::kExit}, {"終了", Close::kEnd}, {"frame after the main window", Close::kFrameAfterMain}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    HWND editor = nullptr;
    ASSERT_NO_FATAL_FAILURE(RegisterWhereTheTableCannotBeWritten(editor));
    switch (c.close) {
      case Close::kExit: drive::Command(editor, fs::kMnuExit); break;
      case Close::kEnd: drive::Command(main_, tovaro_form::kMnuEnd); break;
      case Close::kFrameAfterMain:
        CloseByFrame(main_);
        ASSERT_TRUE(drive::WaitFor([&] { return !IsWindow(main_); }));
        CloseByFrame(editor);
        break;
    }
    ASSERT_NO_FATAL_FAILURE(AnswerCannotWrite(IDYES));
    EXPECT_TRUE(drive::WaitFor([&] { return !IsWindow(editor); })) << "the editor closes";
    if (c.close == Close::kExit) {
      ASSERT_TRUE(call_ = drive::WaitForTop(names::kFormWindowClass, cq::kCaption)) << "as after a written Exit";
      End();
    }
    EXPECT_TRUE(tovaro_.Ended(10000));
    EXPECT_EQ(test::ReadFile(Table(names::kJaSpecialFile)), "JR1OLD\r\n");
    RemoveDirectoryA(Blocker().c_str());
    tovaro_ = {};
  }
}

}  // namespace
