// Tovaro.exe following the substitute logbook window: the main window shows
// the entry being typed and its entity's status, a stored contact is appended
// to the snapshot once, and "終了" ends both programs and writes the status.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/app/screen_reader.h"
#include "tests/app/tovaro_link_fixture.h"

namespace {

using namespace tovaro_form;
using test::MainWindowLink;
using test::TextOf;
using test::WaitFor;
using test::kAustralia;
using test::kCw;
using test::kSsb;
using test::ScreenReader;

TEST_F(MainWindowLink, FollowsTheEntryAppendsTheStoredContactAndEndsBothPrograms) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  EXPECT_EQ(TextOf(main_, kLabel11), "Code   ：");

  // The entry: an earlier call of the log, on a band and mode not worked yet.
  Type(1, "VK2AAA");
  Type(6, "21.020");
  Type(7, "CW");
  Type(8, kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  EXPECT_EQ(TextOf(main_, kLblMode), "CW");
  EXPECT_EQ(TextOf(main_, kLblBand), "21.020");
  // The master's fields as they stand, blank-padded.
  EXPECT_EQ(TextOf(main_, kLblEntity).rfind("VK ", 0), 0u);
  EXPECT_EQ(TextOf(main_, kLblEntityname).rfind("Australia ", 0), 0u);

  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7), b21 = vocab::BandIndexOf(21);
  // Confirmed and worked with this very call: red on light green.
  EXPECT_EQ(Cell(kGridCellFore, b14, kCw), RGB(255, 0, 0));
  EXPECT_EQ(Cell(kGridCellBack, b14, kCw), RGB(128, 255, 128));
  // Worked with another call of the entity: blue on the grid's own colour.
  EXPECT_EQ(Cell(kGridCellFore, b7, kSsb), RGB(0, 0, 255));
  EXPECT_EQ(static_cast<unsigned long>(Cell(kGridCellBack, b7, kSsb)), kNoColour);
  EXPECT_EQ(Cell(kGridCellTextLength, b21, kCw), 0);
  // The entry's band and mode headers.
  EXPECT_EQ(Cell(kGridCellBack, b21, 0), RGB(255, 255, 0));
  EXPECT_EQ(Cell(kGridCellBack, 0, kCw), RGB(255, 255, 0));

  // Storing clears the form; the next poll appends the entry to the snapshot.
  SendMessageA(GetDlgItem(logbook_, hamlogw::kStoreButton), BM_CLICK, 0, 0);
  const std::string snapshot = app_ + "Hamlog.hdb";
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(snapshot) >= 3; }));
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode).empty() && TextOf(main_, kLabel2) == "3"; }));
  Sleep(700);  // a further poll of the empty form appends nothing
  EXPECT_EQ(hamlog::count_records(snapshot), 3);
  hamlog::Record appended;
  hamlog::for_each_record(snapshot, [&](int32_t n, const hamlog::Record& r) {
    if (n == 3) appended = r;
  });
  EXPECT_EQ(appended.field[1], "VK2AAA");
  EXPECT_EQ(appended.field[6], "21.020");
  EXPECT_EQ(appended.field[8], kAustralia);
  EXPECT_EQ(appended.field[16], "8");
  EXPECT_EQ(Cell(kGridCellTextLength, b14, kCw), 0) << "the empty form resets the grid";

  PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
  EXPECT_TRUE(hamlogw_.Ended(10000)) << "the logbook program closes with Tovaro";
  // The contact is in the status file as worked; the rest of the row as built.
  std::string status = test::ReadFile(app_ + "DX_qsos.csv");
  std::size_t row = status.find(std::string(kAustralia) + "  ,");
  ASSERT_NE(row, std::string::npos);
  std::string line = status.substr(row, status.find("\r\n", row) - row);
  auto cell = [&](int band, int mode) {
    std::size_t at = 0;
    for (int comma = 0; comma < 3 + (band - 1) * 6 + (mode - 1); ++comma) at = line.find(',', at) + 1;
    return line.substr(at, 1);
  };
  EXPECT_EQ(cell(b21, kCw), "0") << line;
  EXPECT_EQ(cell(b14, kCw), "1") << line;
  EXPECT_EQ(cell(b7, kSsb), "0") << line;
}

TEST_F(MainWindowLink, ClosingTheFrameLeavesTheLogbookOpenAndTheStatusFilesAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  const std::string status = test::ReadFile(app_ + "DX_qsos.csv");
  PostMessageA(main_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
  EXPECT_FALSE(hamlogw_.Ended(300)) << "the logbook stays open";
  EXPECT_TRUE(IsWindow(logbook_));
  EXPECT_EQ(test::ReadFile(app_ + "DX_qsos.csv"), status);
  EXPECT_NE(test::ReadFile(app_ + "Tovaro_posi.ini").find("[Position_Tovaro]"), std::string::npos);
  SendMessageA(logbook_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(hamlogw_.Ended(10000));
}

// What a screen reader gets from the main window's grid for an entry of
// VK2AAA on 21 MHz CW (the log has VK2AAA on 14 MHz CW confirmed and VK3BBB
// on 7 MHz SSB); the reader lets go of the grid when done.
void HearTheGrid(HWND grid) {
  const int b14 = vocab::BandIndexOf(14), b7 = vocab::BandIndexOf(7), b21 = vocab::BandIndexOf(21);
  auto child = [](int row, int col) { return long{row} * 7 + col + 1; };
  ScreenReader reader(grid);
  ASSERT_TRUE(reader) << "no accessible object for the grid: " << std::hex << reader.result();
  VARIANT focus;
  EXPECT_EQ(reader->get_accFocus(&focus), S_OK) << "the grid has the keyboard";
  EXPECT_EQ(focus.lVal, child(0, 0)) << "on its first cell";
  long count = 0;
  EXPECT_EQ(reader->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 16 * 7);
  struct Case {
    int row, col;
    const char *name, *description, *value;
    long role;
  };
  const Case cases[] = {
      {b14, kCw, "CW", "14 MHz CW", "QSL 確認済み、このコールと交信済み", ROLE_SYSTEM_CELL},
      {b7, kSsb, "SSB", "7 MHz SSB", "交信済み", ROLE_SYSTEM_CELL},
      {b21, kCw, "", "21 MHz CW", "", ROLE_SYSTEM_CELL},
      {b21, 0, "21", "", "現在のバンド・モード", ROLE_SYSTEM_ROWHEADER},
      {0, kSsb, "SSB", "", "", ROLE_SYSTEM_COLUMNHEADER},
  };
  for (const Case& c : cases) {
    const long id = child(c.row, c.col);
    EXPECT_EQ(reader.Text(&IAccessible::get_accName, id), c.name) << c.row << "," << c.col;
    EXPECT_EQ(reader.Text(&IAccessible::get_accDescription, id), c.description) << c.row << "," << c.col;
    EXPECT_EQ(reader.Text(&IAccessible::get_accValue, id), c.value) << c.row << "," << c.col;
    VARIANT role;
    EXPECT_EQ(reader->get_accRole(ScreenReader::Child(id), &role), S_OK);
    EXPECT_EQ(role.lVal, c.role) << c.row << "," << c.col;
  }

  // The cell's place: inside the grid, and the point in its middle is the cell.
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(reader->accLocation(&left, &top, &width, &height, ScreenReader::Child(child(b14, kCw))), S_OK);
  RECT grid_rect;
  GetWindowRect(grid, &grid_rect);
  EXPECT_TRUE(width > 0 && height > 0 && left >= grid_rect.left && top >= grid_rect.top &&
              left + width <= grid_rect.right && top + height <= grid_rect.bottom);
  VARIANT hit;
  ASSERT_EQ(reader->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
  EXPECT_EQ(hit.lVal, child(b14, kCw));

  // Selecting a cell makes it the current one; the selection reports it.
  EXPECT_EQ(reader->accSelect(SELFLAG_TAKESELECTION, ScreenReader::Child(child(b7, kSsb))), S_OK);
  EXPECT_EQ(SendMessageA(grid, kGridCurrentCell, 0, 0), MAKELONG(kSsb, b7));
  VARIANT selected;
  ASSERT_EQ(reader->get_accSelection(&selected), S_OK);
  EXPECT_EQ(selected.lVal, child(b7, kSsb));
  EXPECT_EQ(reader.Text(&IAccessible::get_accName, CHILDID_SELF), "SSB") << "the grid's own name is its current cell's";
}

TEST_F(MainWindowLink, ScreenReadersHearEveryCellOfTheGrid) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  TypeEntry("VK2AAA", "21.020", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  // Switched to, the main window hands the keyboard to its grid.
  SetForegroundWindow(main_);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  EXPECT_TRUE(WaitFor([&] {
    return GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &gui) && gui.hwndFocus == Grid();
  })) << "focus on " << gui.hwndFocus;
  ASSERT_NO_FATAL_FAILURE(HearTheGrid(Grid()));
  PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

// From a cell inside the grid, each arrow key and each of a screen reader's
// steps moves one cell its own way.
TEST_F(MainWindowLink, ArrowKeysAndScreenReaderStepsEachGoTheirOwnWay) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  const int row = 5, col = 3;
  auto child = [](int r, int c) { return long{r} * 7 + c + 1; };
  struct Case {
    WPARAM key;
    long step;
    int row, col;
  } cases[] = {
      {VK_UP, NAVDIR_UP, row - 1, col},       {VK_DOWN, NAVDIR_DOWN, row + 1, col},
      {VK_LEFT, NAVDIR_LEFT, row, col - 1},   {VK_RIGHT, NAVDIR_RIGHT, row, col + 1},
  };
  ScreenReader reader(Grid());
  ASSERT_TRUE(reader) << "no accessible object for the grid: " << std::hex << reader.result();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ASSERT_EQ(SendMessageA(Grid(), kGridSelectCell, row, col), 1);
    SendMessageA(Grid(), WM_KEYDOWN, c.key, 0);
    EXPECT_EQ(SendMessageA(Grid(), kGridCurrentCell, 0, 0), MAKELONG(c.col, c.row)) << "by key";
    VARIANT to;
    VariantInit(&to);
    ASSERT_EQ(reader->accNavigate(c.step, ScreenReader::Child(child(row, col)), &to), S_OK);
    EXPECT_EQ(to.lVal, child(c.row, c.col)) << "by the screen reader";
  }
  PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
  EXPECT_TRUE(tovaro_.Ended(10000));
}

}  // namespace
