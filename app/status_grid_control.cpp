#include "app/status_grid_control.h"

#include <memory>

#include "app/tovaro_form_ids.h"

namespace {

constexpr const char* kGridClass = "TovaroStatusGrid";
constexpr int kTextIndent = 2;  // pixels between a cell's left edge and its text

struct GridControl {
  status::StatusGrid grid;
  GridGeometry geometry;
  HFONT font;
};

GridControl* ControlOf(HWND window) {
  return reinterpret_cast<GridControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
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

void DrawCell(HDC dc, const GridControl& control, int row, int col) {
  const status::GridCell& cell = control.grid.At(row, col);
  const GridGeometry& g = control.geometry;
  RECT rect{col * g.column_width, row * g.row_height, (col + 1) * g.column_width,
            (row + 1) * g.row_height};
  // The grid lines are the last pixel row and column of every cell.
  FillSolid(dc, rect, GetSysColor(IsFixed(row, col) ? COLOR_WINDOWFRAME : COLOR_BTNFACE));
  RECT inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  FillSolid(dc, inner, BackOf(cell, row, col));
  if (cell.text.empty()) return;
  SetTextColor(dc, ForeOf(cell));
  inner.left += kTextIndent;
  DrawTextA(dc, cell.text.c_str(), static_cast<int>(cell.text.size()), &inner,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Drawn off screen first, so a repaint at every poll does not flicker.
void Paint(HWND window, const GridControl& control) {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  HGDIOBJ old_font = SelectObject(dc, control.font);
  FillSolid(dc, client, GetSysColor(COLOR_APPWORKSPACE));
  SetBkMode(dc, TRANSPARENT);
  for (int row = 0; row < status::kGridRows; ++row)
    for (int col = 0; col < status::kGridCols; ++col) DrawCell(dc, control, row, col);
  BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window, &paint);
}

bool InGrid(WPARAM row, LPARAM col) {
  return row < static_cast<WPARAM>(status::kGridRows) && col >= 0 && col < status::kGridCols;
}

LRESULT Query(const GridControl& control, UINT message, WPARAM row, LPARAM col) {
  if (!InGrid(row, col)) return static_cast<LRESULT>(tovaro_form::kNoColour);
  const status::GridCell& cell = control.grid.At(static_cast<int>(row), static_cast<int>(col));
  if (message == tovaro_form::kGridCellTextLength) return static_cast<LRESULT>(cell.text.size());
  const auto& colour = message == tovaro_form::kGridCellFore ? cell.fore : cell.back;
  return colour ? static_cast<LRESULT>(Colour(*colour)) : static_cast<LRESULT>(tovaro_form::kNoColour);
}

LRESULT CALLBACK GridProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  GridControl* control = ControlOf(window);
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case WM_NCDESTROY:
      std::unique_ptr<GridControl>(control).reset();
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      if (!control) break;
      Paint(window, *control);
      return 0;
    case tovaro_form::kGridCellFore:
    case tovaro_form::kGridCellBack:
    case tovaro_form::kGridCellTextLength:
      if (control) return Query(*control, message, wparam, lparam);
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA grid_class{};
  grid_class.lpfnWndProc = &GridProc;
  grid_class.hInstance = GetModuleHandleA(nullptr);
  grid_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  grid_class.lpszClassName = kGridClass;
  RegisterClassA(&grid_class);
  registered = true;
}

}  // namespace

HWND CreateStatusGridControl(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font) {
  RegisterOnce();
  auto control = std::make_unique<GridControl>(GridControl{{}, geometry, font});
  HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, kGridClass, "", WS_CHILD | WS_VISIBLE, bounds.left,
                                bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                control.get());
  if (window) control.release();  // the window owns it now
  return window;
}

void ShowStatusGrid(HWND control_window, const status::StatusGrid& grid) {
  GridControl* control = ControlOf(control_window);
  if (!control || control->grid.cells == grid.cells) return;
  control->grid = grid;
  InvalidateRect(control_window, nullptr, FALSE);
}
