// The status grid model: its reset, its colours, and the highlight of the
// entry's band and mode.
#include "status/status_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "status/band_mode_highlight.h"

using status::GridCell;
using status::Rgb;
using status::StatusGrid;

namespace {

TEST(StatusGrid, ResetLeavesOnlyTheLabels) {
  StatusGrid grid;
  grid.At(3, 3) = {"x", Rgb{1, 2, 3}, Rgb{4, 5, 6}};
  grid.At(0, 0) = {"Band NG", std::nullopt, status::kBandNgBack};
  grid.At(2, 0).back = status::kHighlightBack;
  status::ResetStatusGrid(grid);
  for (int r = 0; r < status::kGridRows; ++r) {
    for (int c = 0; c < status::kGridCols; ++c) {
      const GridCell& cell = grid.At(r, c);
      EXPECT_FALSE(cell.fore || cell.back) << r << "," << c;
      std::string label = r == 0 ? vocab::ModeColumnLabel(c) : c == 0 ? vocab::BandRowLabel(r) : "";
      EXPECT_EQ(cell.text, label) << r << "," << c;
    }
  }
  EXPECT_EQ(grid.At(1, 0).text, "   1.9");
  EXPECT_EQ(grid.At(0, 6).text, "  SSTV");
}

// The other tests compare with these names, so a wrong value would pass
// there: here they meet their red, green and blue.
TEST(StatusGrid, ColoursAreTheirRgbValues) {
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
  for (const Case& c : cases)
    EXPECT_EQ(c.colour, (Rgb{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                             static_cast<std::uint8_t>(c.blue)}))
        << c.use;
}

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
      {"5", "USB", 99, 99, "B , M NG", status::kBandModeNgBack},
      {"10000", "SSB", 16, 2, "", std::nullopt},  // recognised, but no row to mark
  };
  SessionState state;
  StatusGrid grid;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.band_mhz) + " " + c.mode);
    state.cur_band_mhz = c.band_mhz;
    state.cur_mode = c.mode;
    status::ResetStatusGrid(grid);
    status::HighlightBandMode(state, grid);
    EXPECT_EQ(state.status_band, c.band);
    EXPECT_EQ(state.status_mode, c.mode_index);
    EXPECT_EQ(state.cur_band_index, std::to_string(c.band));
    EXPECT_EQ(grid.At(0, 0).text, c.corner);
    EXPECT_EQ(grid.At(0, 0).back, c.corner_back);
    for (int band = 1; band < status::kGridRows; ++band)
      EXPECT_EQ(grid.At(band, 0).back == status::kHighlightBack, band == c.band) << band;
    for (int mode = 1; mode < status::kGridCols; ++mode) {
      std::optional<Rgb> expected;
      if (mode == c.mode_index) expected = status::kHighlightBack;
      else if (mode <= 3) expected = status::kPlainHeaderBack;
      EXPECT_EQ(grid.At(0, mode).back, expected) << mode;
    }
  }
}

}  // namespace
