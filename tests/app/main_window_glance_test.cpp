// What the main window says at a glance, tried as an operator would with the
// substitute logbook: the verdict on the entry being typed, the progress line,
// the tooltips of the grid's cells, and where the window first appears.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/app/tovaro_link_fixture.h"

namespace {

using namespace tovaro_form;
using test::kAustralia;
using test::kCw;
using test::kSsb;
using test::MainWindowLink;
using test::TextOf;
using test::WaitFor;

constexpr const char* kMalta = "501A";  // an entity the log has never worked

class Glance : public MainWindowLink {
 protected:
  // The verdict once the entry typed has been looked up.
  std::string VerdictFor(const char* call, const char* freq, const char* mode, const char* code) {
    TypeEntry(call, freq, mode, code);
    const std::string band(freq);
    EXPECT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == code && TextOf(main_, kLblBand) == band &&
                                     TextOf(main_, kLblMode) == mode; }));
    Sleep(600);  // a further poll changes nothing
    return TextOf(main_, kLblVerdict);
  }
  void End() {
    PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
    EXPECT_TRUE(tovaro_.Ended(10000));
  }
};

// The log: VK2AAA on 14 MHz CW confirmed, VK3BBB on 7 MHz SSB worked. The
// logbook clears its form a while after a store, so the stored contact's
// entry is still shown when its mark arrives.
TEST_F(Glance, TheVerdictFollowsTheEntryAndAStoreAndTheProgressLineCountsTheNewEntity) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach("--clear-late"));
  EXPECT_EQ(TextOf(main_, kLblProgress), "DX 1/1  JA 0/0");
  EXPECT_EQ(TextOf(main_, kLblVerdict), "") << "no entry";

  EXPECT_EQ(VerdictFor("VK2AAA", "21.020", "CW", kAustralia), "新バンド");
  EXPECT_EQ(VerdictFor("VK2AAA", "14.020", "SSB", kAustralia), "新モード");
  EXPECT_EQ(VerdictFor("VK3BBB", "7.010", "SSB", kAustralia), "未確認");
  EXPECT_EQ(VerdictFor("VK3BBB", "14.020", "CW", kAustralia), "") << "confirmed there";
  EXPECT_EQ(VerdictFor("9H1AA", "14.020", "CW", kMalta), "新エンティティ");

  Store();
  EXPECT_TRUE(WaitFor([&] { return TextOf(main_, kLblVerdict) == "未確認"; }))
      << "the contact marked while its entry shows: " << TextOf(main_, kLblVerdict);
  EXPECT_EQ(TextOf(main_, kLblCode), kMalta);
  EXPECT_TRUE(WaitFor([&] { return TextOf(main_, kLblProgress) == "DX 2/1  JA 0/0"; }))
      << TextOf(main_, kLblProgress);
  EXPECT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode).empty(); }));
  EXPECT_EQ(TextOf(main_, kLblVerdict), "") << "the form was cleared";
  EXPECT_EQ(VerdictFor("9H1BB", "7.020", "CW", kMalta), "新バンド");
  End();
}

// Another program's memory, for the messages of a common control that carry
// pointers: what an inspection tool does to read a tooltip from outside.
class RemoteMemory {
 public:
  RemoteMemory(HWND window, SIZE_T size) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_) at_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
  }
  ~RemoteMemory() {
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;
  char* at() const { return at_; }
  void Write(SIZE_T offset, const void* data, SIZE_T size) {
    WriteProcessMemory(process_, at_ + offset, data, size, nullptr);
  }
  void Read(SIZE_T offset, void* data, SIZE_T size) { ReadProcessMemory(process_, at_ + offset, data, size, nullptr); }

 private:
  HANDLE process_ = nullptr;
  char* at_ = nullptr;
};

long ChildOf(int row, int col) { return long{row} * 7 + col + 1; }

// The text of the grid's tooltip over one cell.
std::string TipText(HWND tip, HWND grid, int row, int col) {
  constexpr SIZE_T kTextSize = 1024;
  RemoteMemory memory(tip, sizeof(TOOLINFOA) + kTextSize);
  if (!memory.at()) return "<no memory>";
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.hwnd = grid;
  info.uId = static_cast<UINT_PTR>(ChildOf(row, col));
  info.lpszText = memory.at() + sizeof info;
  const char none[] = "<none>";
  memory.Write(0, &info, sizeof info);
  memory.Write(sizeof info, none, sizeof none);
  SendMessageA(tip, TTM_GETTEXTA, kTextSize, reinterpret_cast<LPARAM>(memory.at()));
  char text[kTextSize] = "";
  memory.Read(sizeof info, text, sizeof text - 1);
  return text;
}

// The cell whose tooltip shows at a point of the grid (its client pixels), or 0.
long TipCellAt(HWND tip, HWND grid, POINT point) {
  RemoteMemory memory(tip, sizeof(TTHITTESTINFOA));
  if (!memory.at()) return -1;
  TTHITTESTINFOA hit{};
  hit.hwnd = grid;
  hit.pt = point;
  hit.ti.cbSize = sizeof hit.ti;
  memory.Write(0, &hit, sizeof hit);
  if (!SendMessageA(tip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(memory.at()))) return 0;
  memory.Read(0, &hit, sizeof hit);
  return static_cast<long>(hit.ti.uId);
}

// What the colours mean, in words over each cell: the tooltip says what a
// screen reader hears, corner codes included, and sits over its own cell.
TEST_F(Glance, EachCellsTooltipSaysWhatItsColoursMean) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  HWND tip = reinterpret_cast<HWND>(SendMessageA(Grid(), status_grid::kGridTooltip, 0, 0));
  ASSERT_TRUE(tip && IsWindow(tip));
  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7), b21 = vocab::BandIndexOf(21);
  TypeEntry("VK2AAA", "21.020", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  struct Case {
    int row, col;
    const char* tip;
  };
  const Case cases[] = {
      {b14, kCw, "14 MHz CW: QSL 確認済み、このコールと交信済み"},
      {b7, kSsb, "7 MHz SSB: 交信済み"},
      {b21, kCw, "21 MHz CW"},
      {b21, 0, "21: 現在のバンド・モード"},
      {0, kSsb, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TipText(tip, Grid(), c.row, c.col), c.tip) << c.row << "," << c.col;

  const LRESULT size = Cell(status_grid::kGridCellSize, b7, kSsb);
  const int width = LOWORD(size), height = HIWORD(size);
  EXPECT_EQ(TipCellAt(tip, Grid(), POINT{kSsb * width + width / 2, b7 * height + height / 2}), ChildOf(b7, kSsb));

  TypeEntry("VK2AAA", "21.020", "USB", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return CellText(0, 0) == "Mode NG"; }));
  EXPECT_EQ(TipText(tip, Grid(), 0, 0), "Mode NG: モードがどのモードグループにも当たらない");
  End();
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT both{};
  return IntersectRect(&both, &a, &b) != FALSE;
}

// With no stored place the main window does not sit on the logbook's window
// it starts: it moves beside it, on the screen.
TEST_F(Glance, WithoutAStoredPlaceTheMainWindowOpensClearOfTheLogbook) {
  PutLogbookBesideTheLog();
  WriteLog();
  SetAutoFlag("1");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ASSERT_TRUE(WaitFor([&] {
    return (logbook_ = FindWindowA(hamlogw::kWindowClass, nullptr)) != nullptr && IsWindowVisible(logbook_);
  }));
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  RECT main{}, logbook{}, work{};
  EXPECT_TRUE(WaitFor([&] {
    GetWindowRect(main_, &main);
    GetWindowRect(logbook_, &logbook);
    return !Overlap(main, logbook);
  })) << "main " << main.left << "," << main.top << " logbook " << logbook.left << "," << logbook.top << "-"
      << logbook.right << "," << logbook.bottom;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_TRUE(main.left >= work.left && main.top >= work.top && main.right <= work.right &&
              main.bottom <= work.bottom)
      << main.left << "," << main.top << "-" << main.right << "," << main.bottom;
  End();
}

}  // namespace
