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

namespace wingui {

class StatusGridControl : public Window {
 public:
  StatusGridControl() = default;
  ~StatusGridControl() override;
  // A child control at `bounds` (parent client pixels), drawing with `font`
  // (not owned). It starts with an empty grid. Its size then follows its
  // cells (see FitToCells).
  bool Create(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font);
  // Takes the grid to draw; repaints only when it differs from what is shown.
  void Show(const status::StatusGrid& grid);

  // Moves the current cell; false off the grid.
  bool Select(int row, int col);

  // What opening a cell does (a double-click, Enter on the current cell,
  // kGridOpenContacts, a screen reader's default action): the window's
  // answer, true when something opened. Only a cell of a band and a mode
  // group is opened; unset, none is.
  void SetOpenCell(std::function<bool(int row, int col)> open);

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

  // What is shown (the model, the focus, the cells at the DPI drawn at), as
  // the accessibility object reads it too.
  AccessibleGrid shown_;
  GridGeometry laid_out_{};  // at the DPI of the layout
  HFONT font_ = nullptr;     // WM_SETFONT replaces it at a new DPI
  GridAccessibility* accessible_ = nullptr;  // one reference, while the window exists
  Tooltip tips_;
  std::function<bool(int row, int col)> open_cell_;
};

}  // namespace wingui
