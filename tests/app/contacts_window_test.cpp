// The contacts window of Tovaro.exe, opened from outside as a person or a
// screen reader would: a double-click on a status cell, Enter on the current
// cell, the grid's message and the cell's accessible default action each
// list the contacts behind the cell; the list agrees with the cell, and a
// read that fails says why.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/contacts_form_ids.h"
#include "tests/app/screen_dpi.h"
#include "tests/app/screen_reader.h"
#include "tests/app/tovaro_link_fixture.h"

namespace {

using namespace tovaro_form;
using test::kAustralia;
using test::kCw;
using test::kSsb;
using test::ScreenReader;
using test::TextOf;
using test::WaitFor;
namespace cf = contacts_form;

// A visible contacts window, whatever its cell; null when none is open.
HWND FindContactsWindow() { return drive::FindTopStartingWith(cf::kWindowClass, cf::kCaptionStart); }

// What a row shows of a contact: its call, QSL marks, counted, confirmed.
struct Row {
  std::string call, qsl, counted, confirmed;
  friend bool operator==(const Row&, const Row&) = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.call << "|" << r.qsl << "|" << r.counted << "|" << r.confirmed;
}

// A buffer in the process of a window, for the list view's messages that
// take a pointer: a list view hands its texts to no other process.
class RemoteBuffer {
 public:
  explicit RemoteBuffer(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    at_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
  }
  ~RemoteBuffer() {
    VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  // A row's text in `column`.
  std::string Text(HWND list, int row, int column) {
    struct Item {
      LVITEMA item;
      char text[256];
    } local{};
    local.item.mask = LVIF_TEXT;
    local.item.iSubItem = column;
    local.item.pszText = at_ + offsetof(Item, text);
    local.item.cchTextMax = sizeof local.text;
    WriteProcessMemory(process_, at_, &local, sizeof local, nullptr);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(at_));
    ReadProcessMemory(process_, at_, &local, sizeof local, nullptr);
    local.text[sizeof local.text - 1] = '\0';
    return local.text;
  }
  // The pixels `text` takes in the list's font.
  int Width(HWND list, const std::string& text) {
    WriteProcessMemory(process_, at_, text.c_str(), text.size() + 1, nullptr);
    return static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(at_)));
  }

 private:
  static constexpr std::size_t kSize = 4096;
  HANDLE process_ = nullptr;
  char* at_ = nullptr;
};

HWND ListOf(HWND window) { return drive::Child(window, cf::kLstContacts); }

// Every text of every row, by column.
std::vector<std::vector<std::string>> TextsOf(HWND window) {
  HWND list = ListOf(window);
  RemoteBuffer remote(list);
  std::vector<std::vector<std::string>> rows;
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < count; ++r) {
    rows.emplace_back();
    for (int c = 0; c < cf::kColumnCount; ++c) rows.back().push_back(remote.Text(list, r, c));
  }
  return rows;
}

std::vector<Row> RowsOf(HWND window) {
  std::vector<Row> rows;
  for (const auto& t : TextsOf(window)) rows.push_back({t[cf::kCall], t[cf::kQsl], t[cf::kCounted], t[cf::kConfirmed]});
  return rows;
}

// Sized to its content: every column shows its heading and texts whole
// with the list's margins around them (at the list's DPI), the columns fit
// the list side by side, and the window lies within its monitor's work area.
void ExpectSizedToItsRows(HWND window) {
  HWND list = ListOf(window);
  RemoteBuffer remote(list);
  const std::vector<std::vector<std::string>> rows = TextsOf(window);
  HDC screen = GetDC(nullptr);
  const int margins = MulDiv(12, GetDeviceCaps(screen, LOGPIXELSX), 96);
  ReleaseDC(nullptr, screen);
  int columns = 0;
  for (int c = 0; c < cf::kColumnCount; ++c) {
    const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    columns += width;
    EXPECT_GE(width, remote.Width(list, msg::kContactHeadings[c]) + margins) << "heading of column " << c;
    for (const auto& row : rows) EXPECT_GE(width, remote.Width(list, row[c]) + margins) << row[c];
  }
  RECT client{}, outer{};
  GetClientRect(list, &client);
  EXPECT_LE(columns, client.right) << "no column hidden to the right";
  GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_TRUE(outer.left >= monitor.rcWork.left && outer.top >= monitor.rcWork.top &&
              outer.right <= monitor.rcWork.right && outer.bottom <= monitor.rcWork.bottom);
}

const std::string kYes = msg::kContactYes, kNo = msg::kContactNo;

// A log of Australia: on 14 MHz CW a confirmed contact and one left out by
// its issued mark (received too), on 7 MHz SSB one worked.
class ContactsWindow : public test::MainWindowLink {
 protected:
  void StartWithTheLog() {
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK2AAA", "14.025", "CW", "J *"), &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK2CCC", "14.030", "CW", "JN*"), &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK3BBB", "7.010", "SSB", "J  "), &error)) << error;
    ASSERT_TRUE(writer.finish(&error)) << error;
    test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ +
                                             "\r\nDX_cfm_auto_flag=0\r\nQSL_S_moji=N\r\n");
    ASSERT_NO_FATAL_FAILURE(StartTovaro());
    ASSERT_NO_FATAL_FAILURE(StartLogbook());
    ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
    TypeEntry("VK2AAA", "21.020", "CW", kAustralia);
    ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  }

  // Opens by `open`, then expects the window of `caption` with `rows`, and
  // closes it.
  void ExpectOpens(const std::function<void()>& open, const std::string& caption, const std::vector<Row>& rows) {
    ASSERT_FALSE(FindContactsWindow());
    open();
    HWND window = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (window = FindContactsWindow()) != nullptr; })) << "no contacts window";
    EXPECT_EQ(drive::Text(window), caption);
    EXPECT_EQ(RowsOf(window), rows);
    ExpectSizedToItsRows(window);
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(window); }));
  }

  void End() {
    PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
    EXPECT_TRUE(tovaro_.Ended(10000));
  }
  void TearDown() override { test::SetScreenDpi(96); }

  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7);
  const std::string caption14Cw = "交信一覧 - 776A Australia - 14 MHz CW";
  const std::vector<Row> rows14Cw = {{"VK2AAA", "J *", kYes, kYes}, {"VK2CCC", "JN*", kNo, kYes}};
};

// The point in the middle of a cell, on the screen.
POINT MiddleOf(HWND grid, int row, int col) {
  const LRESULT size = SendMessageA(grid, status_grid::kGridCellSize, row, col);
  POINT point{col * LOWORD(size) + LOWORD(size) / 2, row * HIWORD(size) + HIWORD(size) / 2};
  ClientToScreen(grid, &point);
  return point;
}

void DoubleClickAt(POINT point) {
  SetCursorPos(point.x, point.y);
  INPUT clicks[4]{};
  const DWORD flags[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 4; ++i) {
    clicks[i].type = INPUT_MOUSE;
    clicks[i].mi.dwFlags = flags[i];
  }
  SendInput(4, clicks, sizeof(INPUT));
}

TEST_F(ContactsWindow, EveryWayOfOpeningACellListsItsContactsAndHeadingsOpenNothing) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheLog());
  EXPECT_EQ(Cell(kGridCellFore, b14, kCw), RGB(255, 0, 0)) << "the cell is confirmed";
  const long child14Cw = long{b14} * 7 + kCw + 1;

  SCOPED_TRACE("a double-click");
  ASSERT_NO_FATAL_FAILURE(ExpectOpens(
      [&] {
        // Both programs open at the same place: the logbook steps aside.
        ShowWindow(logbook_, SW_MINIMIZE);
        SetForegroundWindow(main_);
        const POINT middle = MiddleOf(Grid(), b14, kCw);
        HWND seen = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (seen = WindowFromPoint(middle)) == Grid(); }, 5000))
            << "the grid is not in sight at " << middle.x << "," << middle.y << ": " << drive::Text(seen) << " "
            << seen;
        DoubleClickAt(middle);
      },
      caption14Cw, rows14Cw));
  SCOPED_TRACE("Enter on the current cell");
  ASSERT_NO_FATAL_FAILURE(ExpectOpens(
      [&] {
        ASSERT_EQ(SendMessageA(Grid(), kGridSelectCell, b14, kCw), 1);
        PostMessageA(Grid(), WM_KEYDOWN, VK_RETURN, 0);
      },
      caption14Cw, rows14Cw));
  SCOPED_TRACE("the grid's message");
  ASSERT_NO_FATAL_FAILURE(
      ExpectOpens([&] { EXPECT_EQ(SendMessageA(Grid(), kGridOpenContacts, b14, kCw), 1); }, caption14Cw, rows14Cw));
  SCOPED_TRACE("the accessible default action");
  {
    ScreenReader reader(Grid());
    ASSERT_TRUE(reader) << std::hex << reader.result();
    EXPECT_EQ(reader.Text(&IAccessible::get_accDefaultAction, child14Cw), msg::kOpenContactsAction);
    ASSERT_NO_FATAL_FAILURE(ExpectOpens(
        [&] { EXPECT_EQ(reader->accDoDefaultAction(ScreenReader::Child(child14Cw)), S_OK); }, caption14Cw,
        rows14Cw));
    // The corner and a heading have no action.
    for (long heading : {1L, long{kCw} + 1, long{b14} * 7 + 1}) {
      BSTR action = nullptr;
      EXPECT_EQ(reader->get_accDefaultAction(ScreenReader::Child(heading), &action), DISP_E_MEMBERNOTFOUND);
      EXPECT_EQ(reader->accDoDefaultAction(ScreenReader::Child(heading)), DISP_E_MEMBERNOTFOUND);
    }
  }
  // The corner, the headings and places off the grid open nothing.
  for (auto [row, col] : {std::pair{0, 0}, {0, kCw}, {b14, 0}, {16, kCw}, {b14, 7}})
    EXPECT_EQ(SendMessageA(Grid(), kGridOpenContacts, row, col), 0) << row << "," << col;
  Sleep(300);
  EXPECT_FALSE(FindContactsWindow());

  // A second opening shows the new cell in the window already open.
  ASSERT_EQ(SendMessageA(Grid(), kGridOpenContacts, b14, kCw), 1);
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindContactsWindow()) != nullptr; }));
  ASSERT_EQ(SendMessageA(Grid(), kGridOpenContacts, b7, kSsb), 1);
  EXPECT_EQ(FindContactsWindow(), window);
  EXPECT_EQ(drive::Text(window), "交信一覧 - 776A Australia - 7 MHz SSB");
  EXPECT_EQ(RowsOf(window), (std::vector<Row>{{"VK3BBB", "J  ", kYes, kNo}}));
  EXPECT_EQ(TextOf(window, cf::kLblCount), msg::ContactsCounted(1, 1, 0));
  End();
}

// The width of `text` in the list's face at 9 points on a screen of 96 DPI.
int WidthAt96(const std::string& text) {
  HFONT font = CreateFontA(-MulDiv(9, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                           "ＭＳ ゴシック");
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return size.cx;
}

// Started on a screen of 144 DPI, the window draws its texts half as large
// again, as every form does, and is still sized to them.
TEST_F(ContactsWindow, AtOneAndAHalfTheDpiItsTextsGrowAndStillFit) {
  ASSERT_NO_FATAL_FAILURE(test::SetScreenDpi(144));
  ASSERT_NO_FATAL_FAILURE(StartWithTheLog());
  ASSERT_EQ(SendMessageA(Grid(), kGridOpenContacts, b14, kCw), 1);
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindContactsWindow()) != nullptr; }));
  EXPECT_EQ(RowsOf(window), rows14Cw);
  ExpectSizedToItsRows(window);
  RemoteBuffer remote(ListOf(window));
  EXPECT_NEAR(remote.Width(ListOf(window), "VK2AAA 14.025"), WidthAt96("VK2AAA 14.025") * 1.5, 2.0);
  End();
}

// The call-sign window's cells list that call's contacts only; a snapshot
// that has gone is named in the window, and Tovaro goes on.
TEST_F(ContactsWindow, TheCallWindowListsItsCallAndAFailedReadSaysWhy) {
  test::WriteFile(app_ + names::kDxSpecialFile, "VK2AAA,776A,VK,Australia\r\n");
  ASSERT_NO_FATAL_FAILURE(StartWithTheLog());
  drive::Command(main_, kMnuCall_QSOs);
  HWND call = drive::WaitForTop(names::kFormWindowClass, call_qsos_form::kCaption);
  ASSERT_TRUE(call);
  ASSERT_TRUE(WaitFor([&] { return TextOf(call, call_qsos_form::kLblCall) == "VK2AAA"; }));
  HWND call_grid = drive::Child(call, call_qsos_form::kMSFlexGrid1);
  ASSERT_NO_FATAL_FAILURE(ExpectOpens([&] { EXPECT_EQ(SendMessageA(call_grid, kGridOpenContacts, b14, kCw), 1); },
                                      "交信一覧 - VK2AAA - 14 MHz CW", {{"VK2AAA", "J *", kYes, kYes}}));

  ASSERT_TRUE(MoveFileA(Snapshot().c_str(), (Snapshot() + ".away").c_str()));
  ASSERT_EQ(SendMessageA(Grid(), kGridOpenContacts, b14, kCw), 1);
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindContactsWindow()) != nullptr; }));
  EXPECT_EQ(TextOf(window, cf::kLblCount), msg::Missing(Snapshot()));
  EXPECT_TRUE(RowsOf(window).empty());
  ASSERT_TRUE(MoveFileA((Snapshot() + ".away").c_str(), Snapshot().c_str()));
  End();
}

}  // namespace
