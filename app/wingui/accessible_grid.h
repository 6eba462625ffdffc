// The status grid and its accessibility object, each as the other sees it:
// AccessibleGrid is what the object reads and moves of its grid (the model,
// the focus, the current cell and the cells' places), GridAccessibility what
// the grid holds of its object. Neither knows the other's type.
#pragma once
#include <windows.h>
#include <oleacc.h>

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
  // Whether opening the cell means something here, and opening it later,
  // once the caller (a screen reader, in another process) has its answer.
  virtual bool CanOpen(int row, int col) const = 0;
  virtual void OpenLater(int row, int col) = 0;

 protected:
  ~AccessibleGrid() = default;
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

// A new accessibility object of `grid`, holding one reference for the grid
// (app/wingui/status_grid_accessible.cpp).
GridAccessibility* NewGridAccessibility(AccessibleGrid& grid);
