// The status grid and its accessibility object. The grid control owns the
// object and sees it as GridAccessibility; the object reads the grid as
// AccessibleGrid, data the control keeps up to date, and selects a cell as
// other programs do, by the grid's message (app/wingui/status_grid_ids.h).
// The object knows nothing of the control.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include "status/grid_cell_access.h"
#include "status/status_grid.h"

namespace wingui {

struct GridGeometry {
  int row_height;    // pixels
  int column_width;  // pixels
};

// What the grid shows and where: its window, the model with its current
// cell, whether it has the focus, and the size of its cells at the DPI it is
// drawn at.
struct AccessibleGrid {
  HWND window = nullptr;
  status::StatusGrid model;
  bool has_focus = false;
  GridGeometry geometry{};
  // Whether its window opens the contacts behind a cell (kGridOpenContacts).
  bool opens_cells = false;

  // A cell's rectangle and the cell under a point, in client pixels.
  RECT CellRect(int row, int col) const {
    return RECT{col * geometry.column_width, row * geometry.row_height, (col + 1) * geometry.column_width,
                (row + 1) * geometry.row_height};
  }
  bool CellAt(POINT point, int& row, int& col) const {
    if (geometry.row_height <= 0 || geometry.column_width <= 0 || point.x < 0 || point.y < 0) return false;
    row = point.y / geometry.row_height;
    col = point.x / geometry.column_width;
    return status::InGrid(row, col);
  }
  // Whether opening this cell means something: a cell of a band and a mode
  // group, on a grid whose window opens cells.
  bool Opens(int row, int col) const { return opens_cells && status::IsBandModeCell(row, col); }
};

class GridAccessibility {
 public:
  // The object handed to accessibility clients.
  virtual IAccessible* Object() = 0;
  // The grid's window went: from now on every call of a client answers that
  // the object is gone, and the grid's reference is dropped.
  virtual void LetGo() = 0;

 protected:
  ~GridAccessibility() = default;
};

// A new accessibility object reading `grid`, holding one reference for the
// grid (app/wingui/status_grid_accessible.cpp).
GridAccessibility* NewGridAccessibility(const AccessibleGrid& grid);

}  // namespace wingui
