// The status grid model: its reset, its colours, and the highlight of the
// entry's band and mode.
#include "status/status_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "status/band_mode_highlight.h"
#include "status/grid_cell_access.h"

using status::GridCell;
using status::Rgb;
using status::StatusGrid;

namespace {

// Checks the status grid model and its screen-reader helpers. ResetStatusGrid must clear every
// colour and leave only header labels, and the named colours must hold their red, green and blue
// values. HighlightBandMode must record the entry's band and mode indices and then either light
// the matching headers or put a code in the corner. The access tests read a fixed grid built by
// HeardGrid for names, descriptions, values, tooltips, child ids and navigation steps. This first
// test dirties an inner cell, the corner and a band header, resets, and checks every cell.
TEST(StatusGrid, ResetLeavesOnlyTheLabels) {
  StatusGrid grid;
  grid.At(3, 3) = {"x", Rgb{1, 2, 3}, Rgb{4, 5, 6}};
  grid.At(0, 0) = {"Band NG", std::nullopt, status::kBandNgBack};
  grid.At(2, 0).back = status::kHighlightBack;
  status::ResetStatusGrid(grid);
  for (int r = 0; r < status::kGridRows; ++r) {
    for (int c = 0; c < status::kGridCols; ++c) {
      const GridCell& cell = grid.At(r, c);
      // A cell fails if it keeps either a foreground or a background colour.
      EXPECT_FALSE(cell.fore || cell.back) << r << "," << c;
      // Row 0, the corner included, takes the mode column labels. Column 0 of the other rows takes
      // the band labels, and every inner cell is empty.
      std::string label = r == 0 ? vocab::ModeColumnLabel(c) : c == 0 ? vocab::BandRowLabel(r) : "";
      EXPECT_EQ(cell.text, label) << r << "," << c;
    }
  }
  // Two literal labels pin the vocabulary tables. Both are padded on the left to six characters: "
  // 1.9" is three blanks and "1.9".
  EXPECT_EQ(grid.At(1, 0).text, "   1.9");
  EXPECT_EQ(grid.At(0, 6).text, "  SSTV");
}

// The other tests compare with these names, so a wrong value would pass
// there: here they meet their red, green and blue.
TEST(StatusGrid, ColoursAreTheirRgbValues) {
  // The channels are held as ints and cast to uint8_t only at the comparison. Every value here
  // lies within 0 to 255, so the cast is exact.
  struct Case {
    const char* use;
    Rgb colour;
    int red, green, blue;
  };
  const Case cases[] = {
      {"worked text", status::kWorkedText, 0, 0, 255},
      {"confirmed text", status::kConfirmedText, 255, 0, 0},
      {"worked with the entry's own call", status::kOwnCallBack, 128, 255, 128},
      {"current band and mode header", status::kHighlightBack, 255, 255, 0},
      {"headers of columns 1 to 3", status::kPlainHeaderBack, 255, 255, 255},
      {"corner with Band NG", status::kBandNgBack, 0, 255, 255},
      {"corner with Mode NG", status::kModeNgBack, 255, 0, 255},
      {"corner with B , M NG", status::kBandModeNgBack, 255, 0, 0},
  };
  // Confirmed text and the "B , M NG" corner are both pure red, so each is checked against its own
  // numbers and not against the other.
  for (const Case& c : cases)
    EXPECT_EQ(c.colour, (Rgb{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                             static_cast<std::uint8_t>(c.blue)}))
        << c.use;
}

// An index of 99 means not recognised. The cases show that mode matching is case-sensitive ("cw"
// fails), that an empty band or mode fails, and that 10000 MHz gives band 16. Band 16 has no row,
// so the corner shows "10G" on the highlight colour. When the mode also fails, as with 10450 USB,
// "Mode NG" takes the corner instead.
TEST(HighlightBandMode, MarksBandAndModeOrSaysWhatIsNotRecognised) {
  struct Case {
    const char* band_mhz;
    const char* mode;
    int band;       // status_band
    int mode_index; // status_mode
    const char* corner;
    std::optional<Rgb> corner_back;
  };
  const Case cases[] = {
      {"4", "CW", 2, 1, "", std::nullopt},
      {"14", "RTTY", 5, 3, "", std::nullopt},
      {"5650", "CW", 15, 1, "", std::nullopt},  // the top row of the grid
      {"5", "CW", 99, 1, "Band NG", status::kBandNgBack},
      {"", "SSTV", 99, 6, "Band NG", status::kBandNgBack},
      {"14", "USB", 5, 99, "Mode NG", status::kModeNgBack},
      {"14", "cw", 5, 99, "Mode NG", status::kModeNgBack},
      {"14", "", 5, 99, "Mode NG", status::kModeNgBack},  // no mode typed lights no column
      {"5", "USB", 99, 99, "B , M NG", status::kBandModeNgBack},
      {"10000", "SSB", 16, 2, "10G", status::kHighlightBack},  // recognised; no row, so the corner says it
      {"10450", "USB", 16, 99, "Mode NG", status::kModeNgBack},  // the mode that blocks marking wins
  };
  // The state and the grid are shared across cases. Each case overwrites both entry fields and
  // resets the grid before highlighting, so no marking carries over.
  status::LookupState state;
  StatusGrid grid;
  for (const Case& c : cases) {
    // The trace tags every failure below with the band and mode text of the case.
    SCOPED_TRACE(std::string(c.band_mhz) + " " + c.mode);
    state.entry.band_mhz = c.band_mhz;
    state.entry.mode = c.mode;
    status::ResetStatusGrid(grid);
    status::HighlightBandMode(state, grid);
    EXPECT_EQ(state.status_band, c.band);  // the band index, which the lookup keeps
    EXPECT_EQ(state.status_mode, c.mode_index);
    EXPECT_EQ(grid.At(0, 0).text, c.corner);
    EXPECT_EQ(grid.At(0, 0).back, c.corner_back);
    // At most one band header may be lit. For band 99 or band 16 no row matches, so every header
    // must stay unlit.
    for (int band = 1; band < status::kGridRows; ++band)
      EXPECT_EQ(grid.At(band, 0).back == status::kHighlightBack, band == c.band) << band;
    // A matched mode column gets the highlight colour, even in columns 1 to 3. Otherwise columns 1
    // to 3 keep the plain header colour, and higher columns have no background.
    for (int mode = 1; mode < status::kGridCols; ++mode) {
      std::optional<Rgb> expected;
      if (mode == c.mode_index) expected = status::kHighlightBack;
      else if (mode <= 3) expected = status::kPlainHeaderBack;
      EXPECT_EQ(grid.At(0, mode).back, expected) << mode;
    }
  }
}

// 14 MHz: CW confirmed with this very call, SSB worked, the band highlighted.
status::StatusGrid HeardGrid() {
  using namespace status;
  // The grid is reset first so its headers carry labels, as a real grid would.
  StatusGrid grid;
  ResetStatusGrid(grid);
  // The row is looked up rather than written as a number; the highlight cases show 14 MHz at index
  // 5.
  const int b14 = vocab::BandIndexOf(14);
  // Confirmed text on the own-call background yields a value that joins both meanings.
  grid.At(b14, 1) = {"   CW", kConfirmedText, kOwnCallBack};
  grid.At(b14, 2) = {"  SSB", kWorkedText, std::nullopt};
  // A lit band header gives that header the "current band and mode" value.
  grid.At(b14, 0).back = kHighlightBack;
  return grid;
}

}  // namespace

// What a screen reader hears of a cell: its text, where it is, and in words
// what its colours say.
TEST(GridCellAccess, NamesDescribesAndValuesEachCell) {
  using namespace status;
  // The grid is const: these helpers only read it.
  const StatusGrid grid = HeardGrid();
  // These column indices are the same as status_mode's: CW 1, SSB 2, FM 4.
  const int b14 = vocab::BandIndexOf(14), cw = 1, ssb = 2, fm = 4;
  struct Case {
    int row, col;
    const char *name, *description, *value;
  };
  // The name is the cell's text without padding ("   CW" gives "CW"). The description comes only
  // from position: "<band> MHz <mode>" for inner cells, empty for headers. The value puts the
  // cell's colours into words, and is empty when there are none.
  const Case cases[] = {
      {b14, cw, "CW", "14 MHz CW", "QSL 確認済み、このコールと交信済み"},
      {b14, ssb, "SSB", "14 MHz SSB", "交信済み"},
      {b14, fm, "", "14 MHz FM", ""},
      {1, 6, "", "1.9 MHz SSTV", ""},
      {b14, 0, "14", "", "現在のバンド・モード"},
      {0, cw, "CW", "", ""},
      {0, 0, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellName(grid, c.row, c.col), c.name) << c.row << "," << c.col;
    // CellDescription takes no grid, so a cell's description never depends on its contents.
    EXPECT_EQ(CellDescription(c.row, c.col), c.description) << c.row << "," << c.col;
    EXPECT_EQ(CellValue(grid, c.row, c.col), c.value) << c.row << "," << c.col;
  }
}

// A tooltip says of a cell what a screen reader hears, in one line: where
// it is and what its colours say; the corner's codes in words.
TEST(GridCellAccess, TooltipsSayWhereACellIsAndWhatItsColoursAndCodesMean) {
  using namespace status;
  // The grid is not const because the corner cases below reset it and highlight it again.
  StatusGrid grid = HeardGrid();
  const int b14 = vocab::BandIndexOf(14), cw = 1, ssb = 2, fm = 4;
  struct Cell {
    int row, col;
    const char* tip;
  };
  // The tip is the description, then ": " and the value. With no value it is the description alone
  // (FM). A lit band header uses its name ("14") in place of the description. Headers whose
  // colours mean nothing get an empty tip.
  const Cell cells[] = {
      {b14, cw, "14 MHz CW: QSL 確認済み、このコールと交信済み"},
      {b14, ssb, "14 MHz SSB: 交信済み"},
      {b14, fm, "14 MHz FM"},
      {b14, 0, "14: 現在のバンド・モード"},
      {1, 0, ""},
      {0, cw, ""},
      {0, 0, ""},
  };
  for (const Cell& c : cells) EXPECT_EQ(CellTip(grid, c.row, c.col), c.tip) << c.row << "," << c.col;

  struct Corner {
    const char *band_mhz, *mode, *tip;
  };
  // The corner's tip is its code followed by the code's meaning. "B , M NG" joins the band and
  // mode meanings with "、".
  const Corner corners[] = {
      {"5", "CW", "Band NG: 周波数がどのバンドにも当たらない"},
      {"14", "USB", "Mode NG: モードがどのモードグループにも当たらない"},
      {"5", "USB", "B , M NG: 周波数がどのバンドにも当たらない、モードがどのモードグループにも当たらない"},
      {"10000", "SSB", "10G: 10 GHz バンド（表に行なし）"},
  };
  LookupState state;
  for (const Corner& c : corners) {
    state.entry.band_mhz = c.band_mhz;
    state.entry.mode = c.mode;
    // The reset before each highlight keeps the previous corner code from showing through.
    ResetStatusGrid(grid);
    HighlightBandMode(state, grid);
    EXPECT_EQ(CellTip(grid, 0, 0), c.tip) << c.band_mhz << " " << c.mode;
  }
}

// Child ids number the cells from 1 in reading order, row by row, and the counter checks each one.
// Id 0 is left for the grid itself.
TEST(GridCellAccess, ChildNumbersCoverTheGridInReadingOrderAndStepsStayInside) {
  using namespace status;
  long expected = 1;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c) {
      ASSERT_EQ(CellChildId(r, c), expected++);
      int row = -1, col = -1;
      // CellOfChild must turn each id back into exactly the row and column it came from.
      ASSERT_TRUE(CellOfChild(CellChildId(r, c), row, col));
      EXPECT_EQ(std::pair(row, col), std::pair(r, c));
    }
  int row = 0, col = 0;
  // Zero, a negative id and one past the last cell are all rejected.
  for (long outside : {0L, -1L, kGridCellCount + 1}) EXPECT_FALSE(CellOfChild(outside, row, col)) << outside;

  // The last id equals kGridCellCount because the ids start at 1 and cover every cell.
  const long first = CellChildId(0, 0), end_of_row = CellChildId(0, kGridCols - 1), last = kGridCellCount;
  // A step that would leave the grid gives 0.
  EXPECT_EQ(StepFromCell(first, CellStep::kUp), 0);
  EXPECT_EQ(StepFromCell(first, CellStep::kLeft), 0);
  EXPECT_EQ(StepFromCell(first, CellStep::kPrevious), 0);
  EXPECT_EQ(StepFromCell(first, CellStep::kDown), CellChildId(1, 0));
  // Right stops at the end of a row, while Next wraps to the first cell of the following row.
  EXPECT_EQ(StepFromCell(end_of_row, CellStep::kRight), 0);
  EXPECT_EQ(StepFromCell(end_of_row, CellStep::kNext), CellChildId(1, 0));
  EXPECT_EQ(StepFromCell(last, CellStep::kDown), 0);
  EXPECT_EQ(StepFromCell(last, CellStep::kNext), 0);
  // Stepping from id 0, the grid itself, goes nowhere.
  EXPECT_EQ(StepFromCell(0, CellStep::kNext), 0) << "the grid itself is no cell";
}

// From a cell inside the grid each step goes its own way by one cell.
TEST(GridCellAccess, EachStepFromAnInnerCellGoesItsOwnWay) {
  using namespace status;
  // Row 5, column 3 has a neighbour on every side, so no step here reaches an edge.
  const int row = 5, col = 3;
  struct Case {
    CellStep step;
    int row, col;
  } cases[] = {
      {CellStep::kUp, row - 1, col},    {CellStep::kDown, row + 1, col},
      {CellStep::kLeft, row, col - 1},  {CellStep::kRight, row, col + 1},
      {CellStep::kNext, row, col + 1},  {CellStep::kPrevious, row, col - 1},
  };
  // Inside a row, Next matches Right and Previous matches Left.
  for (const Case& c : cases)
    EXPECT_EQ(StepFromCell(CellChildId(row, col), c.step), CellChildId(c.row, c.col))
        << static_cast<int>(c.step);
}
