/*
 * Implements the IAccessible object that the status grid hands to accessibility clients. It maps
 * each child id to a grid cell through status::CellOfChild and answers from the shared
 * AccessibleGrid: its model, window, focus flag and cell geometry. Most methods check their out
 * pointers and then grid_, because after LetGo it is null and they return RPC_E_DISCONNECTED. Text
 * answers go through TextOf, which resolves the child and builds a BSTR inside AtSystemBoundary.
 * Requests that change the grid are sent or posted to the grid window as messages rather than
 * applied here.
 */
#include "app/wingui/status_grid_accessible.h"

#include <string>

#include "app/wingui/status_grid_ids.h"
#include "app/wingui/system_boundary.h"
#include "core/messages.h"
#include "status/grid_cell_access.h"

namespace wingui {

// The new object starts with one reference; the caller holds it and gives it back through LetGo.
GridAccessibility* NewGridAccessibility(const AccessibleGrid& grid) { return new StatusGridAccessible(&grid); }

namespace {

// A BSTR of ANSI (Shift-JIS) text; null for an empty text, which a client
// takes as "nothing to say".
HRESULT MakeBstr(const std::string& text, BSTR* out) {
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  // The first call only measures the UTF-16 length, and the second fills the buffer; under
  // Shift-JIS, two double-byte characters (4 bytes) give a length of 2.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  *out = SysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (!*out) return E_OUTOFMEMORY;
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), *out, length);
  return S_OK;
}

// Role, state and child-id answers are all VT_I4.
void SetLong(VARIANT* out, long value) {
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
}

// These share the CellText signature so TextOf can take any of them; DescriptionOf ignores the
// grid because a description depends only on the cell's position.
std::string NameOf(const AccessibleGrid& grid, int row, int col) {
  return status::CellName(grid.model, row, col);
}
std::string ValueOf(const AccessibleGrid& grid, int row, int col) {
  return status::CellValue(grid.model, row, col);
}
std::string DescriptionOf(const AccessibleGrid&, int row, int col) { return status::CellDescription(row, col); }

}  // namespace

// ---- IUnknown and IDispatch

HRESULT StatusGridAccessible::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // IAccessible derives from IDispatch and IUnknown, so one pointer answers all three; each
  // pointer handed out carries its own reference.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// Interlocked so the count stays exact if calls arrive on more than one thread.
ULONG StatusGridAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG StatusGridAccessible::Release() {
  // The return value comes from the decrement's result, never from the member, because the object
  // may already be deleted.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// A count of 0 tells clients there is no type information, which matches the E_NOTIMPL answers
// below.
HRESULT StatusGridAccessible::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT StatusGridAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT StatusGridAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT StatusGridAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

// ---- The grid and its cells

bool StatusGridAccessible::Resolve(const VARIANT& child, bool& self, int& row, int& col) const {
  // Only VT_I4 ids are accepted; CHILDID_SELF takes the current cell's row and column, so
  // self-queries can answer with that cell's text.
  if (child.vt != VT_I4) return false;
  self = child.lVal == CHILDID_SELF;
  if (self) {
    row = grid_->model.row;
    col = grid_->model.col;
    return true;
  }
  return status::CellOfChild(child.lVal, row, col);
}

// Order: clear the output, check for disconnection, resolve, then refuse self. For example,
// get_accValue on CHILDID_SELF gives S_FALSE with a null BSTR, while get_accName on self gives the
// current cell's name.
HRESULT StatusGridAccessible::TextOf(const VARIANT& child, BSTR* out, CellText cell_text, bool self_too) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!grid_) return RPC_E_DISCONNECTED;
  bool self = false;
  int row = 0, col = 0;
  if (!Resolve(child, self, row, col)) return E_INVALIDARG;
  if (self && !self_too) return S_FALSE;
  // Called by a screen reader through COM: the text's allocation failing
  // fails this call alone.
  return AtSystemBoundary(E_OUTOFMEMORY, [&] { return MakeBstr(cell_text(*grid_, row, col), out); });
}

HRESULT StatusGridAccessible::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!grid_) return RPC_E_DISCONNECTED;
  // The parent is the system's standard object for the grid's window, so upward navigation goes
  // through that object.
  return AccessibleObjectFromWindow(grid_->window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                    reinterpret_cast<void**>(parent));
}

HRESULT StatusGridAccessible::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  if (!grid_) return RPC_E_DISCONNECTED;
  *count = status::kGridCellCount;
  return S_OK;
}

// The cells are simple elements: their parent answers for them.
HRESULT StatusGridAccessible::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!grid_) return RPC_E_DISCONNECTED;
  int row = 0, col = 0;
  // For a valid cell, S_FALSE with a null object tells the client to keep using this object with
  // that child id.
  return child.vt == VT_I4 && status::CellOfChild(child.lVal, row, col) ? S_FALSE : E_INVALIDARG;
}

// The grid's own name is its current cell's, as its window text is.
HRESULT StatusGridAccessible::get_accName(VARIANT child, BSTR* name) { return TextOf(child, name, &NameOf, true); }
HRESULT StatusGridAccessible::get_accValue(VARIANT child, BSTR* value) {
  return TextOf(child, value, &ValueOf, false);
}
HRESULT StatusGridAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return TextOf(child, description, &DescriptionOf, false);
}

HRESULT StatusGridAccessible::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  VariantInit(role);
  if (!grid_) return RPC_E_DISCONNECTED;
  bool self = false;
  int row = 0, col = 0;
  if (!Resolve(child, self, row, col)) return E_INVALIDARG;
  long value = ROLE_SYSTEM_TABLE;
  // Row 0, including the corner cell, is a column header, and column 0 below it is a row header:
  // (0,0) is a column header, (2,0) a row header and (2,3) a cell.
  if (!self) value = row == 0 ? ROLE_SYSTEM_COLUMNHEADER : col == 0 ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
  SetLong(role, value);
  return S_OK;
}

HRESULT StatusGridAccessible::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  if (!grid_) return RPC_E_DISCONNECTED;
  bool self = false;
  int row = 0, col = 0;
  if (!Resolve(child, self, row, col)) return E_INVALIDARG;
  const bool focused = grid_->has_focus;
  // Every part is read-only and focusable; only the current cell is selected, and only it or the
  // grid is focused, and only while the window has focus.
  long value = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY;
  if (self) {
    if (focused) value |= STATE_SYSTEM_FOCUSED;
  } else {
    value |= STATE_SYSTEM_SELECTABLE;
    if (row == grid_->model.row && col == grid_->model.col) {
      value |= STATE_SYSTEM_SELECTED;
      if (focused) value |= STATE_SYSTEM_FOCUSED;
    }
  }
  SetLong(state, value);
  return S_OK;
}

// The output is cleared when one is given, but there is nothing to report.
HRESULT StatusGridAccessible::get_accHelp(VARIANT, BSTR* help) {
  if (help) *help = nullptr;
  return DISP_E_MEMBERNOTFOUND;
}
HRESULT StatusGridAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file) *file = nullptr;
  if (topic) *topic = 0;
  return DISP_E_MEMBERNOTFOUND;
}
HRESULT StatusGridAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  if (shortcut) *shortcut = nullptr;
  return DISP_E_MEMBERNOTFOUND;
}
// A cell of a band and a mode group opens its contacts; the grid itself, the
// corner and the headings have no action.
bool StatusGridAccessible::Opens(const VARIANT& child, int& row, int& col) const {
  bool self = false;
  // Short-circuiting means grid_->Opens runs only for resolved cells; callers check grid_ first
  // because this dereferences it.
  return Resolve(child, self, row, col) && !self && grid_->Opens(row, col);
}

HRESULT StatusGridAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!action) return E_POINTER;
  *action = nullptr;
  if (!grid_) return RPC_E_DISCONNECTED;
  int row = 0, col = 0;
  if (!Opens(child, row, col)) return DISP_E_MEMBERNOTFOUND;
  // The action text comes from the message table and goes through the same allocation guard as
  // cell texts.
  return AtSystemBoundary(E_OUTOFMEMORY, [&] { return MakeBstr(msg::kOpenContactsAction, action); });
}

// The focus and the selection are the current cell.
HRESULT StatusGridAccessible::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  if (!grid_) return RPC_E_DISCONNECTED;
  // Without focus the answer is S_FALSE with VT_EMPTY.
  if (!grid_->has_focus) return S_FALSE;
  SetLong(child, status::CellChildId(grid_->model.row, grid_->model.col));
  return S_OK;
}

HRESULT StatusGridAccessible::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  VariantInit(children);
  if (!grid_) return RPC_E_DISCONNECTED;
  // The selection is always the single current cell, whether or not the grid has focus.
  SetLong(children, status::CellChildId(grid_->model.row, grid_->model.col));
  return S_OK;
}

HRESULT StatusGridAccessible::accSelect(long flags, VARIANT child) {
  if (!grid_) return RPC_E_DISCONNECTED;
  bool self = false;
  int row = 0, col = 0;
  if (!Resolve(child, self, row, col)) return E_INVALIDARG;
  // The focus moves first, so the control's Select, which raises a focus event only while it holds
  // focus, reports the new cell as focused.
  if (flags & SELFLAG_TAKEFOCUS) SetFocus(grid_->window);
  // SendMessage is synchronous, so the move is done when this returns; the message's result is
  // ignored and S_OK returned.
  if (!self && (flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS))) SendMessageA(grid_->window, status_grid::kGridSelectCell, row, col);
  return S_OK;
}

HRESULT StatusGridAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  if (!grid_) return RPC_E_DISCONNECTED;
  bool self = false;
  int row = 0, col = 0;
  if (!Resolve(child, self, row, col)) return E_INVALIDARG;
  RECT rect{};
  if (self)
    GetClientRect(grid_->window, &rect);
  else
    rect = grid_->CellRect(row, col);
  // The client-relative rectangle is converted to screen coordinates as two POINTs.
  MapWindowPoints(grid_->window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  *left = rect.left;
  *top = rect.top;
  *width = rect.right - rect.left;
  *height = rect.bottom - rect.top;
  return S_OK;
}

HRESULT StatusGridAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  if (!grid_) return RPC_E_DISCONNECTED;
  if (start.vt != VT_I4) return E_INVALIDARG;
  // Child ids run from 1 to kGridCellCount; a step answered with 0 ends as S_FALSE.
  long found = 0;
  if (start.lVal == CHILDID_SELF) {
    // Only into the grid; its siblings are its parent's to name.
    if (direction == NAVDIR_FIRSTCHILD) found = 1;
    if (direction == NAVDIR_LASTCHILD) found = status::kGridCellCount;
    // Any other direction from the grid itself is not supported.
    if (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD) return DISP_E_MEMBERNOTFOUND;
  } else {
    using status::CellStep;
    switch (direction) {
      case NAVDIR_UP: found = status::StepFromCell(start.lVal, CellStep::kUp); break;
      case NAVDIR_DOWN: found = status::StepFromCell(start.lVal, CellStep::kDown); break;
      case NAVDIR_LEFT: found = status::StepFromCell(start.lVal, CellStep::kLeft); break;
      case NAVDIR_RIGHT: found = status::StepFromCell(start.lVal, CellStep::kRight); break;
      case NAVDIR_NEXT: found = status::StepFromCell(start.lVal, CellStep::kNext); break;
      case NAVDIR_PREVIOUS: found = status::StepFromCell(start.lVal, CellStep::kPrevious); break;
      // FIRSTCHILD and LASTCHILD from a cell fall here, since cells have no children.
      default: return E_INVALIDARG;
    }
  }
  if (found == 0) return S_FALSE;
  SetLong(end, found);
  return S_OK;
}

HRESULT StatusGridAccessible::accHitTest(long x, long y, VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  if (!grid_) return RPC_E_DISCONNECTED;
  POINT point{x, y};
  // x and y are screen coordinates; a point outside the client area gives S_FALSE, and one inside
  // but on no cell gives the grid itself.
  ScreenToClient(grid_->window, &point);
  RECT client;
  GetClientRect(grid_->window, &client);
  if (!PtInRect(&client, point)) return S_FALSE;
  int row = 0, col = 0;
  SetLong(child, grid_->CellAt(point, row, col) ? status::CellChildId(row, col) : CHILDID_SELF);
  return S_OK;
}

// The window opens after the call has returned: a screen reader waits for
// its answer and must not wait for the list to be read.
HRESULT StatusGridAccessible::accDoDefaultAction(VARIANT child) {
  if (!grid_) return RPC_E_DISCONNECTED;
  int row = 0, col = 0;
  if (!Opens(child, row, col)) return DISP_E_MEMBERNOTFOUND;
  // The row and column travel as wParam and lParam; the control checks them again with InGrid
  // before opening.
  PostMessageA(grid_->window, status_grid::kGridOpenContacts, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
  return S_OK;
}
// Names and values cannot be changed by clients.
HRESULT StatusGridAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT StatusGridAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace wingui
