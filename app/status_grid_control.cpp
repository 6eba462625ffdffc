/*
 * Draws a status grid model as a child window. Create stores the cell geometry and font. Show
 * copies in a new model and invalidates only when its cells differ. Paint renders every cell into
 * an off-screen bitmap and copies it to the screen. The stored model also answers the read-only
 * colour and text-length queries other programs send, so they read exactly what was last drawn.
 */
#include "app/status_grid_control.h"

#include "app/gdi.h"
#include "app/tovaro_form_ids.h"
#include "core/names.h"

namespace {

constexpr int kTextIndent = 2;  // pixels between a cell's left edge and its text

const WindowClass& GridClass() {
  static const WindowClass grid_class{names::kGridWindowClass, nullptr};  // the paint covers every pixel
  return grid_class;
}

COLORREF Colour(const status::Rgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

bool IsFixed(int row, int col) { return row == 0 || col == 0; }

COLORREF BackOf(const status::GridCell& cell, int row, int col) {
  if (cell.back) return Colour(*cell.back);
  return GetSysColor(IsFixed(row, col) ? COLOR_BTNFACE : COLOR_WINDOW);
}

COLORREF ForeOf(const status::GridCell& cell) {
  return cell.fore ? Colour(*cell.fore) : GetSysColor(COLOR_WINDOWTEXT);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  SetBkColor(dc, colour);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// WPARAM is unsigned, so a negative row arrives as a huge value and fails the one upper-bound
// test; the signed column needs both tests.
bool InGrid(WPARAM row, LPARAM col) {
  return row < static_cast<WPARAM>(status::kGridRows) && col >= 0 && col < status::kGridCols;
}

}  // namespace

bool StatusGridControl::Create(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font) {
  geometry_ = geometry;
  font_ = font;
  return CreateChild(GridClass(), parent, id, bounds, 0, WS_EX_CLIENTEDGE);
}

void StatusGridControl::Show(const status::StatusGrid& grid) {
  // Only the cells are compared, so handing in an unchanged grid causes no repaint.
  if (grid_.cells == grid.cells) return;
  grid_ = grid;
  InvalidateRect(handle(), nullptr, FALSE);
}

void StatusGridControl::DrawCell(HDC dc, int row, int col) const {
  const status::GridCell& cell = grid_.At(row, col);
  const GridGeometry& g = geometry_;
  // Cells sit edge to edge from the client origin: with 15-pixel rows and 53-pixel columns, cell
  // (2,1) spans {53,30,106,45}.
  RECT rect{col * g.column_width, row * g.row_height, (col + 1) * g.column_width, (row + 1) * g.row_height};
  // The grid lines are the last pixel row and column of every cell.
  FillSolid(dc, rect, GetSysColor(IsFixed(row, col) ? COLOR_WINDOWFRAME : COLOR_BTNFACE));
  // Trimming one pixel on the right and bottom leaves the frame colour showing as the grid line,
  // so a 53×15 cell gets a 52×14 background.
  RECT inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  FillSolid(dc, inner, BackOf(cell, row, col));
  if (cell.text.empty()) return;
  SetTextColor(dc, ForeOf(cell));
  inner.left += kTextIndent;
  DrawTextA(dc, cell.text.c_str(), static_cast<int>(cell.text.size()), &inner,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Drawn off screen first, so a repaint at every poll does not flicker.
void StatusGridControl::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(handle(), &paint);
  RECT client;
  GetClientRect(handle(), &client);
  {
    MemoryDc dc(CreateCompatibleDC(screen));
    // The bitmap must match the screen DC, because a new memory DC holds only a one-pixel
    // monochrome bitmap.
    Bitmap bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
    SelectedObject with_bitmap(dc.get(), bitmap.get());
    SelectedObject with_font(dc.get(), font_);
    // This covers any client area past the last row or column.
    FillSolid(dc.get(), client, GetSysColor(COLOR_APPWORKSPACE));
    SetBkMode(dc.get(), TRANSPARENT);
    for (int row = 0; row < status::kGridRows; ++row)
      for (int col = 0; col < status::kGridCols; ++col) DrawCell(dc.get(), row, col);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);
  }
  EndPaint(handle(), &paint);
}

LRESULT StatusGridControl::Query(UINT message, WPARAM row, LPARAM col) const {
  // An out-of-range cell answers kNoColour, even to a text-length query.
  if (!InGrid(row, col)) return static_cast<LRESULT>(tovaro_form::kNoColour);
  const status::GridCell& cell = grid_.At(static_cast<int>(row), static_cast<int>(col));
  if (message == tovaro_form::kGridCellTextLength) return static_cast<LRESULT>(cell.text.size());
  // Past the text-length test only colour queries remain: the fore query reads the text colour and
  // the other reads the background.
  const auto& colour = message == tovaro_form::kGridCellFore ? cell.fore : cell.back;
  return colour ? static_cast<LRESULT>(Colour(*colour)) : static_cast<LRESULT>(tovaro_form::kNoColour);
}

LRESULT StatusGridControl::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case tovaro_form::kGridCellFore:
    case tovaro_form::kGridCellBack:
    case tovaro_form::kGridCellTextLength:
      return Query(message, wparam, lparam);
  }
  return Window::OnMessage(message, wparam, lparam);
}
