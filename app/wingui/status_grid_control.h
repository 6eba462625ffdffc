// MSFlexGrid1: a small grid control that draws a status grid model. Row 0 and
// column 0 are fixed (header colour); every cell has its text, text colour and
// background, or the control's own colours where the model gives none. It has
// a current cell (keys and clicks move it) whose text is its window text,
// answers the queries of app/wingui/status_grid_ids.h, and shows screen readers
// every cell (app/wingui/status_grid_accessible.h); a tooltip over each cell
// says the same in one line.
#pragma once
#include <windows.h>

#include <functional>

#include "app/wingui/accessible_grid.h"
#include "app/wingui/tooltip.h"
#include "app/wingui/window.h"
#include "status/status_grid.h"

struct GridGeometry {
  int row_height;    // pixels
  int column_width;  // pixels
};

class StatusGridControl : public Window, public AccessibleGrid {
 public:
  StatusGridControl() = default;
  ~StatusGridControl() override;
  // A child control at `bounds` (parent client pixels), drawing with `font`
  // (not owned). It starts with an empty grid. Its size then follows its
  // cells (see FitToCells).
  bool Create(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font);
  // Takes the grid to draw; repaints only when it differs from what is shown.
  void Show(const status::StatusGrid& grid);

  HWND GridWindow() const override { return handle(); }
  const status::StatusGrid& Model() const override { return grid_; }
  bool HasFocus() const override { return has_focus_; }
  // Moves the current cell; false off the grid.
  bool Select(int row, int col) override;
  // A cell's rectangle and the cell under a point, in client pixels.
  RECT CellRect(int row, int col) const override;
  bool CellAt(POINT point, int& row, int& col) const override;
  bool CanOpen(int row, int col) const override;
  void OpenLater(int row, int col) override;

  // What opening a cell does (a double-click, Enter on the current cell,
  // kGridOpenContacts, a screen reader's default action): the window's
  // answer, true when something opened. Only a cell of a band and a mode
  // group is opened; unset, none is.
  std::function<bool(int row, int col)> onOpenCell;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDpiChanged() override;

 private:
  void FitToCells();
  void Paint();
  void DrawCell(HDC dc, int row, int col) const;
  LRESULT Query(UINT message, WPARAM row, LPARAM col) const;
  SIZE TextExtent(int row, int col) const;
  int Indent() const;
  void AnnounceCurrentCell();
  LRESULT OnGetObject(WPARAM wparam, LPARAM lparam);
  void LetGoOfAccessible();
  bool OnKey(WPARAM key);
  void ExplainCells();  // every cell's tooltip, at its place, from the model
  bool Open(int row, int col);

  status::StatusGrid grid_;
  GridGeometry laid_out_{};  // at the DPI of the layout
  GridGeometry geometry_{};  // at the DPI the grid is drawn at
  HFONT font_ = nullptr;     // WM_SETFONT replaces it at a new DPI
  bool has_focus_ = false;
  GridAccessibility* accessible_ = nullptr;  // one reference, while the window exists
  Tooltip tips_;
};
