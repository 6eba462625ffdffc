// The status grid as plain data: 16 rows by 7 columns, row 0 holding the mode
// column labels and column 0 the band row labels. The main window and the
// call-sign window each own one; their grid controls only draw it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/vocabulary.h"

namespace status {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Cell text colours.
inline constexpr Rgb kWorkedText{0, 0, 255};
inline constexpr Rgb kConfirmedText{255, 0, 0};
// Cell backgrounds.
inline constexpr Rgb kOwnCallBack{128, 255, 128};    // worked with the entry's own call sign
inline constexpr Rgb kHighlightBack{255, 255, 0};    // current band row and mode column header
inline constexpr Rgb kPlainHeaderBack{255, 255, 255};
inline constexpr Rgb kBandNgBack{0, 255, 255};
inline constexpr Rgb kModeNgBack{255, 0, 255};
inline constexpr Rgb kBandModeNgBack{255, 0, 0};

inline constexpr int kGridRows = vocab::kGridBandCount + 1;
inline constexpr int kGridCols = vocab::kModeCount + 1;

inline bool InGrid(int row, int col) { return row >= 0 && row < kGridRows && col >= 0 && col < kGridCols; }

struct GridCell {
  std::string text;
  std::optional<Rgb> fore;  // empty: the control's own colour
  std::optional<Rgb> back;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct StatusGrid {
  int row = 0;  // the control's current cell
  int col = 0;
  // Last, so that a test can lay a guard row right behind the grid.
  std::array<std::array<GridCell, kGridCols>, kGridRows> cells;

  GridCell& At(int r, int c) { return cells[r][c]; }
  const GridCell& At(int r, int c) const { return cells[r][c]; }
};

// Clears every cell's text and colours, then writes the band row labels into
// column 0 and the mode column labels into row 0.
void ResetStatusGrid(StatusGrid& grid);

// What the main window shows beside its grid that the lookups write.
struct MainView {
  StatusGrid grid;
  std::string lblCode;
  std::string lblEntity;
  std::string lblEntityname;
};

// The call-sign window's grid and labels.
struct CallView {
  StatusGrid grid;
  std::string lblCall;
  std::string lblCode;
  std::string lblEntity;
  std::string lblEntityname;
};

}  // namespace status
