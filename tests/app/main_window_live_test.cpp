// The main window's live link tried as an operator would: the logbook started
// by Tovaro or by hand, closed and started again, a second Tovaro, a stray
// message from another program, a hung logbook, Tovaro installed in the
// logbook's own folder, and a domestic contact through to its status file.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "core/messages.h"
#include "tests/app/log_stamp.h"
#include "tests/app/tovaro_link_fixture.h"

using namespace wingui;

namespace {

using namespace tovaro_form;
using test::kAustralia;
using test::kCw;
using test::kSsb;
using test::MainWindowLink;
using test::TextOf;
using test::WaitFor;

int LogbookWindows() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM counter) {
        char name[32] = "";
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) == hamlogw::kWindowClass) ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// The running processes of the program file `program`: seen at once, while a
// window of theirs may still be on its way.
int ProcessesOf(const std::string& program) {
  OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) {
    snapshot.release();
    return -1;
  }
  int count = 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    if (!process) continue;
    char image[MAX_PATH * 2] = "";
    DWORD size = sizeof image;
    if (QueryFullProcessImageNameA(process.get(), 0, image, &size) && lstrcmpiA(image, program.c_str()) == 0)
      ++count;
  }
  return count;
}

LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

HWND PlainWindow(const char* window_class) {
  WNDCLASSA description{};
  description.lpfnWndProc = &PlainProc;
  description.hInstance = GetModuleHandleA(nullptr);
  description.lpszClassName = window_class;
  RegisterClassA(&description);
  return CreateWindowA(window_class, "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                       description.hInstance, nullptr);
}

class LiveLink : public MainWindowLink {
 protected:
  void EndWithTheEndCommand() {
    PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
    EXPECT_TRUE(tovaro_.Ended(10000));
    EXPECT_TRUE(WaitFor([] { return LogbookWindows() == 0; }, 10000)) << "the logbook closes with Tovaro";
  }
};

TEST_F(LiveLink, AutoFlagOneStartsTheLogbookAndAttaches) {
  PutLogbookBesideTheLog();
  WriteLog();
  SetAutoFlag("1");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_TRUE(WaitFor([&] { return (logbook_ = FindWindowA(hamlogw::kWindowClass, nullptr)) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  EndWithTheEndCommand();
}

// The operator starts the logbook while Tovaro is still starting, after its
// check for a running logbook: here while the start waits on the message that
// the changed database could not be copied. With "1" the main window follows
// that logbook and starts no second one.
TEST_F(LiveLink, AutoFlagOneFollowsALogbookStartedWhileTovaroStarts) {
  PutLogbookBesideTheLog();
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());  // a first run leaves a snapshot and the status files
  PostMessageA(main_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tovaro_.Ended(10000));
  tovaro_ = {};

  std::string error;
  ASSERT_TRUE(hamlog::append_record(log_, test::Qso("VK4CCC", "10.120", "CW", "   "), &error)) << error;
  ASSERT_TRUE(test::StampAsChanged(log_));
  test::MakeDir(app_ + "Tovaro_snapshot_0.tmp");  // where the copy of the database would go
  SetAutoFlag("1");
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindWindowA("#32770", "Tovaro")) != nullptr; }));
  ASSERT_EQ(TextOf(box, 0xFFFF).rfind(msg::kSnapshotCopyFailed, 0), 0u) << TextOf(box, 0xFFFF);
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  // The main window starts the logbook, if at all, while it loads.
  EXPECT_EQ(ProcessesOf(root_.path + "Hamlogw.exe"), 0) << "a second logbook started beside the log";

  ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
  TypeEntry("VK2AAA", "21.020", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  const int b14 = vocab::BandIndexOf(14), b21 = vocab::BandIndexOf(21);
  EXPECT_EQ(Cell(kGridCellFore, b14, kCw), RGB(255, 0, 0)) << "confirmed";
  EXPECT_EQ(Cell(kGridCellBack, b14, kCw), RGB(128, 255, 128)) << "with this very call";
  EXPECT_EQ(Cell(kGridCellBack, b21, 0), RGB(255, 255, 0)) << "the entry's band";
  EXPECT_EQ(LogbookWindows(), 1);
  EndWithTheEndCommand();
}

TEST_F(LiveLink, AutoFlagZeroOffersHamlogWhichStartsTheLogbookAndAttaches) {
  PutLogbookBesideTheLog();
  WriteLog();
  SetAutoFlag("0");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  Sleep(700);
  EXPECT_EQ(LogbookWindows(), 0) << "nothing starts by itself";
  PostMessageA(main_, WM_COMMAND, kMnuHamlog, 0);
  ASSERT_TRUE(WaitFor([&] { return (logbook_ = FindWindowA(hamlogw::kWindowClass, nullptr)) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  // The item is hidden now, and disabled with it: its command, even sent from
  // outside once the logbook is gone, starts nothing.
  SendMessageA(logbook_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([] { return LogbookWindows() == 0; }));
  PostMessageA(main_, WM_COMMAND, kMnuHamlog, 0);
  Sleep(1500);
  EXPECT_EQ(LogbookWindows(), 0);
  EndWithTheEndCommand();
}

// Any value but "1" is off: Tovaro follows a logbook the operator starts, and
// "Hamlog" chosen while it runs starts no second one.
TEST_F(LiveLink, OtherAutoFlagFollowsAHandStartedLogbookAndHamlogAddsNone) {
  PutLogbookBesideTheLog();
  WriteLog();
  SetAutoFlag("2");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  PostMessageA(main_, WM_COMMAND, kMnuHamlog, 0);
  Sleep(1500);
  EXPECT_EQ(LogbookWindows(), 1);
  EndWithTheEndCommand();
}

TEST_F(LiveLink, LogbookClosedAndStartedAgainIsFollowedAndItsContactAppendedOnce) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  SendMessageA(logbook_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(hamlogw_.Ended(10000));
  std::string error;
  ASSERT_TRUE(hamlog::append_record(log_, test::Qso("VK4CCC", "10.120", "CW", "   "), &error)) << error;
  hamlogw_ = {};
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  Store();
  ASSERT_NO_FATAL_FAILURE(WaitForCount("4"));
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 4; }));
  Sleep(1200);
  // The record stored while no logbook was followed is read from the log,
  // not guessed at, and comes first; each is appended once.
  EXPECT_EQ(hamlog::count_records(Snapshot()), 4);
  EXPECT_EQ(SnapshotRecord(3).field[1], "VK4CCC");
  EXPECT_EQ(SnapshotRecord(4).field[1], "VK5DDD");
  EndWithTheEndCommand();
}

// The main window let go of the link when it gave way to the builder; the
// one Back opens attaches afresh and follows the entry again.
TEST_F(LiveLink, TheMainWindowBackFromTheBuilderFollowsTheLogbookAgain) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  PostMessageA(main_, WM_COMMAND, kMnuDX_cfm, 0);
  ASSERT_TRUE(hamlogw_.Ended(10000)) << "the builder closes the logbook";
  HWND builder = drive::WaitForTop(names::kFormWindowClass, dx_cfm_form::kCaption);
  ASSERT_NE(builder, nullptr);
  ASSERT_TRUE(drive::Command(builder, dx_cfm_form::kBack));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(builder); }));
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  hamlogw_ = {};
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  EXPECT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; })) << TextOf(main_, kLblCode);
  EndWithTheEndCommand();
}

// Back from the builder, which closed the logbook, the main window starts
// afresh: the entry typed before is not shown, and typed again once the
// logbook is back it is looked up again.
TEST_F(LiveLink, BackFromTheBuilderNothingOfTheEarlierEntryStays) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  PostMessageA(main_, WM_COMMAND, kMnuDX_cfm, 0);
  ASSERT_TRUE(hamlogw_.Ended(10000)) << "the builder closes the logbook";
  HWND builder = drive::WaitForTop(names::kFormWindowClass, dx_cfm_form::kCaption);
  ASSERT_NE(builder, nullptr);
  ASSERT_TRUE(drive::Command(builder, dx_cfm_form::kBack));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(builder); }));
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  Sleep(600);
  EXPECT_EQ(TextOf(main_, kLblCode), "");
  EXPECT_EQ(TextOf(main_, kLabel2), "");
  hamlogw_ = {};
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  const int b18 = vocab::BandIndexOf(18);
  EXPECT_TRUE(WaitFor([&] { return Cell(kGridCellBack, b18, 0) == RGB(255, 255, 0); })) << "not looked up";
  EndWithTheEndCommand();
}

TEST_F(LiveLink, ASecondTovaroEndsBeforeItTouchesAnything) {
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  // The log changes: a second start would copy it and rebuild the status files.
  std::string error;
  ASSERT_TRUE(hamlog::append_record(log_, test::Qso("VK4CCC", "10.120", "CW", "   "), &error)) << error;
  ASSERT_TRUE(test::StampAsChanged(log_));
  const std::string snapshot = test::ReadFile(Snapshot()), status = test::ReadFile(app_ + "DX_qsos.csv");
  const std::string settings = test::ReadFile(app_ + "Tovaro.ini");
  test::Process second;
  ASSERT_TRUE(second.Start("\"" + app_ + "Tovaro.exe\""));
  ASSERT_TRUE(second.Ended(10000));
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(test::ReadFile(Snapshot()), snapshot);
  EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status);
  EXPECT_EQ(test::ReadFile(app_ + "Tovaro.ini"), settings);
  PostMessageA(main_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Started again while it runs, Tovaro shows the operator the running one:
// its window comes back from the task bar to the front.
TEST_F(LiveLink, ASecondStartBringsTheRunningTovaroToTheFront) {
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ShowWindow(main_, SW_MINIMIZE);
  HWND other = PlainWindow("OtherProgramWindow");
  ShowWindow(other, SW_SHOW);
  SetForegroundWindow(other);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) && GetForegroundWindow() == other; }));
  test::Process second;
  ASSERT_TRUE(second.Start("\"" + app_ + "Tovaro.exe\""));
  ASSERT_TRUE(second.Ended(10000));
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(main_) && GetForegroundWindow() == main_; }))
      << "minimized: " << IsIconic(main_) << ", in front: " << GetForegroundWindow();
  DestroyWindow(other);
  PostMessageA(main_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// Tovaro usually started the logbook itself: a second start then brings the
// running Tovaro's main window forward, even from behind its own call-sign
// window, and asks nothing about the logbook.
TEST_F(LiveLink, ASecondStartBesideTheLogbookBringsTheMainWindowForward) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  PostMessageA(main_, WM_COMMAND, kMnuCall_QSOs, 0);
  HWND call_window = drive::WaitForTop(names::kFormWindowClass, call_qsos_form::kCaption);
  ASSERT_TRUE(call_window);
  SetForegroundWindow(call_window);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == call_window; }));
  test::Process second;
  ASSERT_TRUE(second.Start("\"" + app_ + "Tovaro.exe\""));
  EXPECT_TRUE(second.Ended(10000));
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }))
      << "in front: " << GetForegroundWindow() << ", call-sign window: " << call_window;
  EXPECT_EQ(FindWindowA("#32770", "Tovaro"), nullptr) << "no message box";
  EXPECT_TRUE(IsWindow(main_)) << "the running Tovaro goes on";
  EndWithTheEndCommand();
}

// A first start while the logbook runs asks to close it, and ends.
TEST_F(LiveLink, AFirstStartBesideTheLogbookAsksToCloseIt) {
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_TRUE(box);
  EXPECT_EQ(drive::ChildText(box, 0xFFFF), msg::kLogbookRunning);
  drive::Click(box, IDOK);
  EXPECT_TRUE(tovaro_.Ended(10000));
  EXPECT_EQ(FindWindowA(names::kFormWindowClass, kCaption), nullptr);
}

// The DPI Wine gives the processes it starts from now on; back to 96 when
// the test ends.
class ScreenDpiSetting {
 public:
  ~ScreenDpiSetting() { Set(96); }
  static void Set(DWORD dpi) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return;
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
  }
};

// Whether the label shows its whole text: its text laid out in the label's
// font at `dpi` as the static control lays it out (broken at word ends
// unless its style says SS_LEFTNOWORDWRAP) takes one line that fits the
// label. Blanks at the end of a line that does not wrap show nothing and may
// be cut. A text that wraps shows only what comes before the break; the rest
// falls below the label.
testing::AssertionResult ShowsWholeText(HWND form, int id, const char* face, int dpi) {
  HWND label = GetDlgItem(form, id);
  std::string text = TextOf(form, id);
  const bool wraps = (GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
  if (!wraps) text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) return testing::AssertionSuccess();
  RECT client{};
  GetClientRect(label, &client);
  const Font font = MakeFormFont(face, 9, Layout(dpi, dpi));
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font.get());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  RECT laid_out{0, 0, client.right, 0};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &laid_out,
            DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | (wraps ? DT_WORDBREAK : 0));
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (laid_out.bottom <= metrics.tmHeight && laid_out.bottom <= client.bottom && laid_out.right <= client.right)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "label " << id << " \"" << text << "\" takes " << laid_out.right << "x"
                                     << laid_out.bottom << " (a line is " << metrics.tmHeight << " high), has "
                                     << client.right << "x" << client.bottom << ", at " << dpi << " DPI";
}

// Entity prefixes with "/x" (3Y/b, FO/c, VP8/o) tell apart entities of one
// country: every label of the main window shows its whole text, at 96 and
// at 144 DPI.
TEST_F(LiveLink, EveryLabelShowsItsWholeTextAtBothDpis) {
  const ScreenDpiSetting restore;
  struct Shown {
    const char* code;
    const char* prefix;
  };
  constexpr Shown kEntities[] = {{"516A", "3Y/b"}, {"626A", "FO/c"}, {"794A", "VP8/o"}};
  struct LabelFace {
    int id;
    const char* face;
  };
  constexpr LabelFace kLabels[] = {{kLabel11, kGothic}, {kLblCode, kGothic},  {kLblMode, kGothic},
                                   {kLblBand, kGothic},  {kLabel2, kPGothic}, {kLabel10, kGothic},
                                   {kLblEntity, kGothic}, {kLblEntityname, kPGothic}};
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    ScreenDpiSetting::Set(dpi);
    DeleteFileA(log_.c_str());  // written anew each round
    ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
    for (const Shown& entity : kEntities) {
      TypeEntry("XX0YY", "14.020", "RTTY", entity.code);
      ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblEntity).rfind(entity.prefix, 0) == 0; }))
          << TextOf(main_, kLblEntity);
      for (const LabelFace& label : kLabels) EXPECT_TRUE(ShowsWholeText(main_, label.id, label.face, dpi));
    }
    EndWithTheEndCommand();
    tovaro_ = {};
    hamlogw_ = {};
  }
}

// Band 16 has no row in the grid: the corner names it on the highlight colour.
TEST_F(LiveLink, ATenGigahertzEntryNamesItsBandInTheCorner) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  TypeEntry("VK5DDD", "10450.1", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  EXPECT_EQ(CellText(0, 0), "10G");
  EXPECT_EQ(Cell(kGridCellBack, 0, 0), RGB(255, 255, 0));
  EXPECT_EQ(Cell(kGridCellBack, 0, kCw), RGB(255, 255, 0)) << "the mode is highlighted as ever";
  TypeEntry("VK5DDD", "14.020", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return Cell(kGridCellBack, vocab::BandIndexOf(14), 0) == RGB(255, 255, 0); }));
  EXPECT_EQ(CellText(0, 0), "") << "a band with a row leaves the corner empty";
  EndWithTheEndCommand();
}

TEST_F(LiveLink, AStrayCopyDataBetweenPollsChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  HWND stranger = PlainWindow("StrangerWindow");
  std::string count = "Count=9999";
  std::string entry = "\r\nJA9XXX\r\n\r\n\r\n\r\n\r\n7.000\r\nCW\r\n10\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  for (HWND sender : {stranger, logbook_})
    for (const std::string* text : {&entry, &count}) {
      COPYDATASTRUCT copy{0x00130074, static_cast<DWORD>(text->size()), const_cast<char*>(text->data())};
      SendMessageA(main_, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy));
    }
  Sleep(1200);
  EXPECT_EQ(TextOf(main_, kLabel2), "2");
  EXPECT_EQ(TextOf(main_, kLblCode), "");
  EXPECT_EQ(hamlog::count_records(Snapshot()), 2);
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
  Sleep(1200);
  EXPECT_EQ(hamlog::count_records(Snapshot()), 3);
  EXPECT_EQ(SnapshotRecord(3).field[1], "VK5DDD");
  DestroyWindow(stranger);
  EndWithTheEndCommand();
}

// A logbook window whose thread stops answering: Tovaro's requests give up and
// the main window still closes at once.
TEST_F(LiveLink, AHungLogbookDoesNotHangTovaro) {
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  HANDLE created = CreateEventA(nullptr, TRUE, FALSE, nullptr), release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread hung([&] {
    HWND window = PlainWindow(hamlogw::kWindowClass);
    SetEvent(created);
    WaitForSingleObject(release, 60000);  // no message is handled meanwhile
    DestroyWindow(window);
  });
  WaitForSingleObject(created, 10000);
  Sleep(2500);  // attached, and a poll waits on the hung window
  PostMessageA(main_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(tovaro_.Ended(15000)) << "Tovaro waits for the hung logbook";
  SetEvent(release);
  hung.join();
  CloseHandle(created);
  CloseHandle(release);
}

// WM_CLOSE sent (not posted) by another program: the process ends and lets
// go of its folder.
TEST_F(LiveLink, CloseSentByAnotherProgramEndsTheProcess) {
  WriteLog();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  DWORD_PTR result = 0;
  SendMessageTimeoutA(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 10000, &result);
  EXPECT_TRUE(tovaro_.Ended(10000));
  test::Process again;
  ASSERT_TRUE(again.Start("\"" + app_ + "Tovaro.exe\""));
  HWND reopened = nullptr;
  EXPECT_TRUE(WaitFor([&] { return (reopened = FindWindowA(names::kFormWindowClass, kCaption)) != nullptr; }));
  if (reopened) PostMessageA(reopened, WM_CLOSE, 0, 0);
  EXPECT_TRUE(again.Ended(10000));
}

TEST_F(LiveLink, ADomesticContactReachesJaQsosOnEnd) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  const int b7 = vocab::BandIndexOf(7);
  ASSERT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kCw), " ");
  TypeEntry("JA1ABC", "7.010", "CW", "10");
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == "10"; }));
  EXPECT_EQ(CellText(0, kCw), "   CW");  // the grid read as a screen reader reads it
  EXPECT_EQ(CellText(b7, 0), vocab::BandRowLabel(b7));
  EXPECT_EQ(Cell(kGridCellBack, b7, 0), RGB(255, 255, 0));
  EXPECT_EQ(CellText(99, 0), "<outside>");
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
  EXPECT_EQ(SnapshotRecord(3).field[16], "0");
  EndWithTheEndCommand();
  EXPECT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kCw), "0");
}

// A contact the build leaves out (its received mark is one of QSL_L_moji)
// marks no cell; a contact it counts marks its area's cell and, for a
// Japanese station, Japan's ("500A") too, as the next build would.
TEST_F(LiveLink, AStoredContactMarksOnlyWhatTheBuildCounts) {
  test::WriteFile(app_ + "Tovaro.ini",
                  "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ + "\r\nDX_cfm_auto_flag=0\r\nQSL_L_moji=N\r\n");
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  const int b7 = vocab::BandIndexOf(7);
  ASSERT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kCw), " ");
  ASSERT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kSsb), " ");
  ASSERT_EQ(StatusCell("DX_qsos.csv", "500A", 3, b7, kCw), " ");
  ASSERT_EQ(StatusCell("DX_qsos.csv", "500A", 3, b7, kSsb), " ");
  TypeEntry("JA1ABC", "7.010", "CW", "10");
  Type(10, "J N");
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == "10"; }));
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
  TypeEntry("JA1ABC", "7.020", "SSB", "10");
  Type(10, "J  ");
  ASSERT_TRUE(WaitFor([&] { return !TextOf(main_, kLblCode).empty(); }));
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 4; }));
  EndWithTheEndCommand();
  EXPECT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kCw), " ") << "a skipped contact marked its area";
  EXPECT_EQ(StatusCell("DX_qsos.csv", "500A", 3, b7, kCw), " ") << "a skipped contact marked Japan";
  EXPECT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kSsb), "0");
  EXPECT_EQ(StatusCell("DX_qsos.csv", "500A", 3, b7, kSsb), "0");
}

// Replies far beyond any reply's size, as if from the logbook's window, both
// between polls and while a request waits: each is refused before its bytes
// are taken, and Tovaro runs on, following the logbook and saving its marks
// at "終了".
TEST_F(LiveLink, OversizedCopyDataIsRefusedAndTovaroRunsOn) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  const int b7 = vocab::BandIndexOf(7);
  for (std::size_t size : {std::size_t{2} << 20, std::size_t{64} << 20}) {
    std::string bytes = "Count=9999\r\n" + std::string(size, 'A');
    bytes.resize(size);
    COPYDATASTRUCT copy{0x00130074, static_cast<DWORD>(bytes.size()), bytes.data()};
    for (int i = 0; i < 4; ++i) {  // some arrive while a poll's request waits
      DWORD_PTR result = 0;
      SendMessageTimeoutA(main_, WM_COPYDATA, reinterpret_cast<WPARAM>(logbook_), reinterpret_cast<LPARAM>(&copy),
                          SMTO_NORMAL, 30000, &result);
      ASSERT_FALSE(tovaro_.Ended(0)) << size << " bytes ended Tovaro, exit code " << std::hex << tovaro_.ExitCode();
      Sleep(130);
    }
  }
  EXPECT_EQ(TextOf(main_, kLabel2), "2");
  TypeEntry("JA1ABC", "7.010", "CW", "10");
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == "10"; })) << "a normal reply is still taken";
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
  EndWithTheEndCommand();
  EXPECT_EQ(StatusCell("JA_qsos.csv", "10", 2, b7, kCw), "0") << "the mark is saved";
}

// Tovaro installed in the logbook's folder: the start is refused with both
// paths named, and the log holds exactly what the logbook stored.
TEST_F(LiveLink, InTheLogbooksFolderTovaroRefusesAndTheLogStaysTheLogbooks) {
  WriteLog();
  const std::string folder = root_.path;
  test::InstallTovaro(folder);
  const std::string original = test::ReadFile(log_);
  for (const std::string& configured : {log_, folder + "HAMLOG.HDB"}) {
    test::WriteFile(folder + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + configured + "\r\nDX_cfm_auto_flag=0\r\n");
    test::Process tovaro;
    ASSERT_TRUE(tovaro.Start("\"" + folder + "Tovaro.exe\""));
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindWindowA("#32770", "Tovaro")) != nullptr; }));
    char text[1024] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_NE(std::string(text).find(configured), std::string::npos) << text;
    EXPECT_NE(std::string(text).find(folder), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(tovaro.Ended(10000));
    EXPECT_EQ(test::ReadFile(log_), original) << configured;
  }
  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  Store();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(log_) == 3; }));
  Sleep(1000);
  const std::string after = test::ReadFile(log_);
  EXPECT_EQ(after.substr(0, original.size()), original);
  EXPECT_EQ(hamlog::count_records(log_), 3);
  SendMessageA(logbook_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

}  // namespace
