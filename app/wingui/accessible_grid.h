// What the status grid's accessibility object reads and moves of its grid:
// the model, the focus, the current cell and the cells' places. The control
// is one; the accessibility object knows the grid only through this.
#pragma once
#include <windows.h>

#include "status/status_grid.h"

class AccessibleGrid {
 public:
  virtual HWND GridWindow() const = 0;
  virtual const status::StatusGrid& Model() const = 0;
  virtual bool HasFocus() const = 0;
  // Moves the current cell; false off the grid.
  virtual bool Select(int row, int col) = 0;
  // A cell's rectangle and the cell under a point, in client pixels.
  virtual RECT CellRect(int row, int col) const = 0;
  virtual bool CellAt(POINT point, int& row, int& col) const = 0;

 protected:
  ~AccessibleGrid() = default;
};
