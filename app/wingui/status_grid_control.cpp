/*
 * Implements the custom-drawn status grid window around shown_, the AccessibleGrid that painting,
 * tooltips, keyboard and mouse handling and the accessible object all read. Show replaces the
 * model when its cells differ and Select moves the current cell; both end by announcing the
 * current cell through the window text and WinEvents. Other processes query cells through the
 * private status_grid messages that OnMessage answers. Create must run first because it sets
 * shown_.window, fits the size and makes the tooltips; WM_DESTROY and the destructor cut the
 * accessible object loose.
 */
#include "app/wingui/status_grid_control.h"

#include <string>
#include <utility>

#include "app/wingui/gdi.h"
#include "app/wingui/status_grid_ids.h"
#include "core/names.h"
#include "status/grid_cell_access.h"

namespace wingui {

namespace {

// Indent scales this with MulDiv: at 144 DPI, 2 * 144 / 96 = 3 pixels.
constexpr int kTextIndent = 2;  // pixels at 96 DPI between a cell's left edge and its text

const WindowClass& GridClass() {
  // The paint covers every pixel; a double-click opens a cell.
  static const WindowClass grid_class{names::kGridWindowClass, nullptr, CS_DBLCLKS};
  return grid_class;
}

COLORREF Colour(const status::Rgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// Fixed cells are the heading row and column; they get the button-face background and
// frame-coloured grid lines.
bool IsFixed(int row, int col) { return row == 0 || col == 0; }

// The cell's own colour wins; otherwise a system colour is chosen by whether the cell is fixed.
COLORREF BackOf(const status::GridCell& cell, int row, int col) {
  if (cell.back) return Colour(*cell.back);
  return GetSysColor(IsFixed(row, col) ? COLOR_BTNFACE : COLOR_WINDOW);
}

COLORREF ForeOf(const status::GridCell& cell) {
  return cell.fore ? Colour(*cell.fore) : GetSysColor(COLOR_WINDOWTEXT);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  SetBkColor(dc, colour);
  // With ETO_OPAQUE and no text, ExtTextOutA only fills the rectangle with the background colour,
  // which is why that colour is set first.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

bool InGrid(WPARAM row, LPARAM col) {
  // WPARAM is unsigned, so a negative row wraps to a huge value and fails the one comparison; the
  // signed column needs both bounds.
  return row < static_cast<WPARAM>(status::kGridRows) && col >= 0 && col < status::kGridCols;
}

using status::InGrid;

}  // namespace

StatusGridControl::~StatusGridControl() { LetGoOfAccessible(); }

bool StatusGridControl::Create(HWND parent, int id, const RECT& bounds, GridGeometry geometry, HFONT font) {
  // laid_out_ keeps the designed geometry, so each DPI change scales from it instead of from an
  // already scaled size.
  laid_out_ = shown_.geometry = geometry;
  font_ = font;
  if (!CreateChild(GridClass(), parent, id, bounds, WS_TABSTOP, WS_EX_CLIENTEDGE)) return false;
  shown_.window = handle();
  FitToCells();
  // The tooltip window must exist before ExplainCells gives it areas.
  tips_.Create(handle());
  ExplainCells();
  return true;
}

// The control ends where its cells end. The designed box is whole twips and
// the cells whole pixels each, so the box would leave a strip of the empty
// background under the last row (at 144 DPI most of a row's height).
void StatusGridControl::FitToCells() {
  RECT outer{}, client{};
  GetWindowRect(handle(), &outer);
  GetClientRect(handle(), &client);
  // Edges are the window size minus the client size; client.left is 0. For example, 5 columns of
  // 80 pixels with 2 pixels of edge on each side give a width of 404.
  const int edges_x = (outer.right - outer.left) - client.right, edges_y = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(handle(), nullptr, 0, 0, status::kGridCols * shown_.geometry.column_width + edges_x,
               status::kGridRows * shown_.geometry.row_height + edges_y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StatusGridControl::Show(const status::StatusGrid& grid) {
  // Equal cells skip the repaint, announcement and tooltip updates, so a model with the same cells
  // does not move the user's current cell.
  if (shown_.model.cells == grid.cells) return;
  shown_.model = grid;
  // A current cell from the model that lies off the grid falls back to the corner.
  if (!InGrid(shown_.model.row, shown_.model.col)) shown_.model.row = shown_.model.col = 0;
  InvalidateRect(handle(), nullptr, FALSE);
  AnnounceCurrentCell();
  ExplainCells();
}

void StatusGridControl::ExplainCells() {
  for (int row = 0; row < status::kGridRows; ++row)
    for (int col = 0; col < status::kGridCols; ++col)
      tips_.SetArea(status::CellChildId(row, col), shown_.CellRect(row, col), status::CellTip(shown_.model, row, col));
}

// The current cell's text becomes the window text, which is what other
// processes read as the control's name; a screen reader hears the cell itself.
void StatusGridControl::AnnounceCurrentCell() {
  const std::string& text = shown_.model.At(shown_.model.row, shown_.model.col).text;
  // DefWindowProcA is called directly because OnMessage's WM_SETTEXT stores nothing; both the
  // grid's name and the cell's name are reported as changed.
  DefWindowProcA(handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle(), OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle(), OBJID_CLIENT, status::CellChildId(shown_.model.row, shown_.model.col));
}

// The accessible object is made on the first request and kept while the
// window exists, so a client's references stay valid between requests.
LRESULT StatusGridControl::OnGetObject(WPARAM wparam, LPARAM lparam) {
  // Only the client object is served here; other object ids get the default handling.
  if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT))
    return Window::OnMessage(WM_GETOBJECT, wparam, lparam);
  // The object gets the address of shown_, a member that lives as long as this control; the
  // initial reference is held in accessible_.
  if (!accessible_) accessible_ = NewGridAccessibility(shown_);
  // LresultFromObject takes its own reference for the client.
  return LresultFromObject(__uuidof(IAccessible), wparam, accessible_->Object());
}

void StatusGridControl::LetGoOfAccessible() {
  if (!accessible_) return;
  // LetGo clears the object's grid pointer and drops this control's reference; nulling the member
  // makes a second call, from WM_DESTROY and then the destructor, do nothing.
  accessible_->LetGo();
  accessible_ = nullptr;
}

bool StatusGridControl::Select(int row, int col) {
  if (!InGrid(row, col)) return false;
  // The grid repaints only when the cell moves, but the announcement always runs, so reselecting
  // the same cell announces it again.
  if (row != shown_.model.row || col != shown_.model.col) {
    shown_.model.row = row;
    shown_.model.col = col;
    InvalidateRect(handle(), nullptr, FALSE);
  }
  AnnounceCurrentCell();
  if (GetFocus() == handle())
    NotifyWinEvent(EVENT_OBJECT_FOCUS, handle(), OBJID_CLIENT, status::CellChildId(shown_.model.row, shown_.model.col));
  return true;
}

void StatusGridControl::SetOpenCell(std::function<bool(int row, int col)> open) {
  open_cell_ = std::move(open);
  // opens_cells records whether a handler is set; Open calls open_cell_ only after shown_.Opens
  // answers true.
  shown_.opens_cells = static_cast<bool>(open_cell_);
}

bool StatusGridControl::Open(int row, int col) { return shown_.Opens(row, col) && open_cell_(row, col); }

// The arrow keys, Home and End move the current cell; a move off the grid
// leaves it where it is. An arrow steps as a screen reader's navigation does.
bool StatusGridControl::OnKey(WPARAM key) {
  using status::CellStep;
  using status::StepFromCell;
  int row = shown_.model.row, col = shown_.model.col;
  // Keys become child ids so they step through the same StepFromCell as accNavigate; Home and End
  // stay in the current row.
  const long here = status::CellChildId(row, col);
  long to = 0;
  switch (key) {
    case VK_LEFT: to = StepFromCell(here, CellStep::kLeft); break;
    case VK_RIGHT: to = StepFromCell(here, CellStep::kRight); break;
    case VK_UP: to = StepFromCell(here, CellStep::kUp); break;
    case VK_DOWN: to = StepFromCell(here, CellStep::kDown); break;
    case VK_HOME: to = status::CellChildId(row, 0); break;
    case VK_END: to = status::CellChildId(row, status::kGridCols - 1); break;
    // Enter tries to open the current cell and consumes the key whatever the result.
    case VK_RETURN: Open(row, col); return true;
    default: return false;
  }
  // A step off the grid gives an id that CellOfChild rejects, so the current cell stays where it
  // is.
  if (status::CellOfChild(to, row, col)) Select(row, col);
  return true;
}

void StatusGridControl::DrawCell(HDC dc, int row, int col) const {
  const status::GridCell& cell = shown_.model.At(row, col);
  const RECT rect = shown_.CellRect(row, col);
  // The grid lines are the last pixel row and column of every cell.
  FillSolid(dc, rect, GetSysColor(IsFixed(row, col) ? COLOR_WINDOWFRAME : COLOR_BTNFACE));
  RECT inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  FillSolid(dc, inner, BackOf(cell, row, col));
  if (shown_.has_focus && row == shown_.model.row && col == shown_.model.col) DrawFocusRect(dc, &inner);
  if (cell.text.empty()) return;
  SetTextColor(dc, ForeOf(cell));
  // The indent applies only to the text, not to the fill or the focus rectangle.
  inner.left += Indent();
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
    // The inner block lets the wrappers deselect and free the font and bitmap before EndPaint.
    MemoryDc dc(CreateCompatibleDC(screen));
    Bitmap bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
    SelectedObject with_bitmap(dc.get(), bitmap.get());
    SelectedObject with_font(dc.get(), font_);
    // The application-workspace colour shows only where no cell reaches.
    FillSolid(dc.get(), client, GetSysColor(COLOR_APPWORKSPACE));
    // TRANSPARENT keeps DrawTextA from painting over the cell fill; FillSolid's ETO_OPAQUE fills
    // regardless of this mode.
    SetBkMode(dc.get(), TRANSPARENT);
    for (int row = 0; row < status::kGridRows; ++row)
      for (int col = 0; col < status::kGridCols; ++col) DrawCell(dc.get(), row, col);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);
  }
  EndPaint(handle(), &paint);
}

LRESULT StatusGridControl::Query(UINT message, WPARAM row, LPARAM col) const {
  using namespace status_grid;
  const bool colour_query = message == kGridCellFore || message == kGridCellBack;
  // Off the grid, colour queries answer kNoColour and length queries 0, the same as a cell with no
  // colour or no text.
  if (!InGrid(row, col)) return colour_query ? static_cast<LRESULT>(kNoColour) : 0;
  const status::GridCell& cell = shown_.model.At(static_cast<int>(row), static_cast<int>(col));
  if (message == kGridCellTextLength) return static_cast<LRESULT>(cell.text.size());
  // Only three messages reach here, so anything that is not the foreground query reads the
  // background.
  const auto& colour = message == kGridCellFore ? cell.fore : cell.back;
  return colour ? static_cast<LRESULT>(Colour(*colour)) : static_cast<LRESULT>(kNoColour);
}

void StatusGridControl::OnDpiChanged() {
  // The new geometry is scaled from the designed sizes; the size, tooltip areas and paint follow
  // from it.
  shown_.geometry = GridGeometry{Scaled(laid_out_.row_height), Scaled(laid_out_.column_width)};
  FitToCells();
  ExplainCells();
  InvalidateRect(handle(), nullptr, FALSE);
}

int StatusGridControl::Indent() const { return MulDiv(kTextIndent, Dpi(), 96); }

// The room the cell's text takes as the control draws it: its indent and the
// text in the control's font.
SIZE StatusGridControl::TextExtent(int row, int col) const {
  const std::string& text = shown_.model.At(row, col).text;
  SIZE extent{};
  if (text.empty()) return extent;
  // The extent is measured on a screen DC with the control's font, as the paint draws it; empty
  // text gives 0 by 0 with no indent.
  const ScreenDc dc;
  SelectedObject with_font(dc.get(), font_);
  GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  extent.cx += Indent();
  return extent;
}

LRESULT StatusGridControl::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      // The low word of lparam asks for a redraw.
      if (LOWORD(lparam)) InvalidateRect(handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case status_grid::kGridCellSize:
    case status_grid::kGridCellTextExtent: {
      // Off-grid cells answer 0; otherwise width goes in the low word and height in the high word.
      if (!InGrid(wparam, lparam)) return 0;
      const int row = static_cast<int>(wparam), col = static_cast<int>(lparam);
      if (message == status_grid::kGridCellTextExtent) {
        const SIZE extent = TextExtent(row, col);
        return MAKELONG(extent.cx, extent.cy);
      }
      const RECT cell = shown_.CellRect(row, col);
      return MAKELONG(cell.right - cell.left, cell.bottom - cell.top);
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case status_grid::kGridCellFore:
    case status_grid::kGridCellBack:
    case status_grid::kGridCellTextLength:
      return Query(message, wparam, lparam);
    case status_grid::kGridSelectCell:
      return InGrid(wparam, lparam) && Select(static_cast<int>(wparam), static_cast<int>(lparam)) ? 1 : 0;
    case status_grid::kGridCurrentCell:
      // The column is packed in the low word and the row in the high word.
      return MAKELONG(shown_.model.col, shown_.model.row);
    case status_grid::kGridTooltip:
      return reinterpret_cast<LRESULT>(tips_.handle());
    case status_grid::kGridOpenContacts:
      return InGrid(wparam, lparam) && Open(static_cast<int>(wparam), static_cast<int>(lparam)) ? 1 : 0;
    case WM_SETTEXT:
      return TRUE;  // the text is the current cell's; nobody else sets it
    case WM_GETDLGCODE:
      // Asks the dialog manager to pass arrow keys to this window.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (OnKey(wparam)) return 0;
      break;
    case WM_LBUTTONDOWN: {
      SetFocus(handle());
      // The coordinates are cast to signed short so negative values survive.
      const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      int row = 0, col = 0;
      if (shown_.CellAt(point, row, col)) Select(row, col);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      int row = 0, col = 0;
      // A cell opens only after Select has accepted it as the current cell.
      if (shown_.CellAt(point, row, col) && Select(row, col)) Open(row, col);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // One handler serves both messages; a focus event for the current cell is raised only on
      // gaining focus.
      shown_.has_focus = message == WM_SETFOCUS;
      InvalidateRect(handle(), nullptr, FALSE);
      if (shown_.has_focus)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, handle(), OBJID_CLIENT, status::CellChildId(shown_.model.row, shown_.model.col));
      return 0;
    case WM_GETOBJECT:
      return OnGetObject(wparam, lparam);
    case WM_DESTROY:
      // The accessible object is cut loose before the tooltips go; the message then continues to
      // Window::OnMessage.
      LetGoOfAccessible();
      tips_.Destroy();
      break;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace wingui
