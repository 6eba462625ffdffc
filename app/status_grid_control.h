// MSFlexGrid1: a small grid control that draws a status grid model. Row 0 and
// column 0 are fixed (header colour); every cell has its text, text colour and
// background, or the control's own colours where the model gives none.
#pragma once
#include <windows.h>

#include "status/status_grid.h"

struct GridGeometry {
  int row_height;    // pixels
  int column_width;  // pixels
};

// A child control at `bounds` (parent client pixels), drawing with `font`
// (not owned). It starts with an empty grid.
HWND CreateStatusGridControl(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font);

// Hands the control the grid to draw; it repaints only when the grid differs
// from what it shows.
void ShowStatusGrid(HWND control, const status::StatusGrid& grid);
