// The status grid as assistive technology reads it: every cell is a child of
// the grid, numbered from 1 in reading order, named by the text it shows and
// described by its band and mode; its value says in words what the colours
// say (confirmed, worked, worked with this very call sign, current band or
// mode, and what the corner's codes mean), since a screen reader cannot
// read a colour.
#pragma once
#include <string>

#include "status/status_grid.h"

namespace status {

inline constexpr long kGridCellCount = kGridRows * kGridCols;

long CellChildId(int row, int col);  // 1..kGridCellCount
// The cell of a child number; false for any other number.
bool CellOfChild(long child, int& row, int& col);

// Whether the cell stands for a band (its row) and a mode group (its
// column): every cell but the corner and the headings.
inline bool IsBandModeCell(int row, int col) { return InGrid(row, col) && row > 0 && col > 0; }

std::string CellName(const StatusGrid& grid, int row, int col);         // its text, trimmed
std::string CellDescription(int row, int col);  // "14 MHz CW"; "" for a header
std::string CellValue(const StatusGrid& grid, int row, int col);
// What a tooltip says of the cell, from the same words: where it is, then
// its value ("14 MHz CW: 交信済み"); a header says its text with its value
// ("Mode NG: ...") and nothing when it has no value.
std::string CellTip(const StatusGrid& grid, int row, int col);

enum class CellStep { kUp, kDown, kLeft, kRight, kNext, kPrevious };
// The child a step away, or 0 off the grid. Next and previous go in reading
// order, from the end of a row to the start of the next.
long StepFromCell(long child, CellStep step);

}  // namespace status
