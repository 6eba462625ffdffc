/*
 * Wraps the system's controls, the menu bar and timers in small classes. Each control makes its
 * window through CreateControl, which hands the new control to the parent's ControlHost when the
 * parent has one; the destructor takes it back off that host, so the host lists only live
 * controls. The form calls OnCommand or OnNotify, and each kind turns its own notification code
 * into a call of its std::function event through Raise. Colours set on a control stay in it until
 * ServeColours puts them into a drawing context.
 */
#include "app/wingui/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/wingui/system_boundary.h"
#include "app/wingui/control_host.h"
#include "text/sjis.h"

namespace wingui {

namespace {

// The id the edit's subclass is installed and removed under; Create, the TextBox destructor and
// KeyProc must all pass this same id with KeyProc.
constexpr UINT_PTR kKeySubclass = 1;

// Runs a copy: the handler may close the form, and the control with it.
bool Raise(const std::function<void()>& event) {
  if (!event) return true;
  const std::function<void()> run = event;
  run();
  // True whether or not a handler is set, so a notification of the right code counts as taken even
  // with no handler.
  return true;
}

}  // namespace

Control::~Control() {
  // A window already gone went with its form, so there is no host left to tell.
  if (!handle_ || !IsWindow(handle_)) return;
  if (ControlHost* form = ControlHost::Of(GetParent(handle_))) form->Forget(*this);
}

bool Control::CreateControl(const char* class_name, HWND parent, int id, const RECT& bounds, DWORD style,
                            const char* text, DWORD ex_style) {
  // The id goes in the menu parameter, where a child window takes its control id; the size comes
  // from the box's edges, e.g. {10,20,110,45} makes a 100 by 25 window at (10,20).
  handle_ = CreateWindowExA(ex_style, class_name, text, WS_CHILD | WS_VISIBLE | style, bounds.left,
                            bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                            nullptr);
  if (!handle_) return false;
  // Only a parent registered as a host adopts the control; on any other parent no notification is
  // routed back to it.
  if (ControlHost* form = ControlHost::Of(parent)) form->Adopt(*this);
  return true;
}

bool Control::OnCommand(int) { return false; }

bool Control::OnNotify(NMHDR&, LRESULT&) { return false; }

void Control::SetTextColour(COLORREF colour) {
  if (text_colour_ == colour) return;
  text_colour_ = colour;
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void Control::SetBackground(COLORREF colour) {
  if (background_ == colour) return;
  background_ = colour;
  // One brush per colour; reset deletes the brush of the previous colour.
  background_brush_.reset(CreateSolidBrush(colour));
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH Control::ServeColours(HDC dc, HBRUSH system_brush) const {
  if (text_colour_) SetTextColor(dc, *text_colour_);
  // With no background set, the system's own brush goes back unchanged, so only the text colour
  // differs from the system's drawing.
  if (!background_) return system_brush;
  SetBkColor(dc, *background_);
  return background_brush_.get();
}

void Control::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void Control::Enable(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }
void Control::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }
void Control::Focus() { SetFocus(handle_); }

std::string Control::Text() const {
  int length = GetWindowTextLengthA(handle_);
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  // The copy can be shorter than the length reported, so the string takes only the `got` bytes
  // copied; e.g. a length of 5 gives a 6-byte buffer for the text and its NUL, and a failed copy
  // gives an empty string.
  int got = GetWindowTextA(handle_, buffer.data(), length + 1);
  return std::string(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0u);
}

void Control::SetText(const std::string& text) { SetWindowTextA(handle_, text.c_str()); }

bool Label::Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* text, DWORD style) {
  if (!CreateControl("STATIC", parent, id, bounds, style, text)) return false;
  // The creation text is what Show first compares with, so showing the same text again writes
  // nothing.
  shown_ = text;
  SetFont(font);
  return true;
}

void Label::Show(const std::string& text) {
  if (text == shown_) return;
  shown_ = text;
  SetText(text);
  GrowToText();
}

void Label::GrowToText() {
  if (!handle_) return;
  const std::string_view ink = sjis::TrimTrailingBlanks(shown_);
  HDC dc = GetDC(handle_);
  SIZE extent{};
  {
    // The label's own font is selected so the measure matches its drawing; the block closes before
    // ReleaseDC, so the previous font goes back into the context first.
    SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(handle_, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32A(dc, ink.data(), static_cast<int>(ink.size()), &extent);
  }
  ReleaseDC(handle_, dc);
  RECT client{};
  GetClientRect(handle_, &client);
  // The client rectangle starts at 0,0, so right and bottom are its width and height. Each side
  // only grows: text 120 by 16 in a 100 by 18 label makes the label 120 by 18.
  if (extent.cx <= client.right && extent.cy <= client.bottom) return;
  SetWindowPos(handle_, nullptr, 0, 0, std::max(extent.cx, client.right), std::max(extent.cy, client.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Button::Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption) {
  if (!CreateControl("BUTTON", parent, id, bounds, BS_PUSHBUTTON | WS_TABSTOP, caption)) return false;
  SetFont(font);
  return true;
}

bool CheckBox::Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption) {
  if (!CreateControl("BUTTON", parent, id, bounds, BS_AUTOCHECKBOX | WS_TABSTOP, caption)) return false;
  SetFont(font);
  return true;
}

// The && keeps Raise from running on any other code, which goes back to the form as not taken.
bool Button::OnCommand(int code) { return code == BN_CLICKED && Raise(onClick); }

bool CheckBox::OnCommand(int code) { return code == BN_CLICKED && Raise(onClick); }

bool CheckBox::Checked() const { return SendMessageA(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  SendMessageA(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TextBox::Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style) {
  if (!CreateControl("EDIT", parent, id, bounds, style | WS_TABSTOP, "", WS_EX_CLIENTEDGE)) return false;
  SetFont(font);
  // The wrapper's address travels with the subclass, and KeyProc reads it back as `box`.
  SetWindowSubclass(handle_, &KeyProc, kKeySubclass, reinterpret_cast<DWORD_PTR>(this));
  return true;
}

TextBox::~TextBox() {
  // Taken off while the window still lives, so no later message reaches KeyProc with this
  // wrapper's address.
  if (handle_ && IsWindow(handle_)) RemoveWindowSubclass(handle_, &KeyProc, kKeySubclass);
}

LRESULT CALLBACK TextBox::KeyProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                  DWORD_PTR box) {
  return AtSystemBoundary(LRESULT{0}, [&] {
    const auto* self = reinterpret_cast<const TextBox*>(box);
    if (self->onEnter) {
      // Enter is taken only while onEnter is set; without a handler every key goes on to the edit.
      if (message == WM_KEYDOWN && wparam == VK_RETURN) {
        Raise(self->onEnter);
        return LRESULT{0};
      }
      if (message == WM_CHAR && wparam == '\r') return LRESULT{0};  // no beep
    }
    // The subclass comes off on the window's last message; the message itself still goes on to
    // DefSubclassProc.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, &KeyProc, kKeySubclass);
    return DefSubclassProc(edit, message, wparam, lparam);
  });
}

void TextBox::SetLimit(int bytes) { SendMessageA(handle_, EM_LIMITTEXT, static_cast<WPARAM>(bytes), 0); }

bool TextBox::OnCommand(int code) { return code == EN_CHANGE && Raise(onChange); }

bool ListBox::Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style) {
  // LBS_NOTIFY makes the list send LBN_SELCHANGE and LBN_DBLCLK; LBS_NOINTEGRALHEIGHT keeps the
  // given height instead of cutting it to whole rows.
  DWORD list_style = LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | style;
  if (!CreateControl("LISTBOX", parent, id, bounds, list_style, "", WS_EX_CLIENTEDGE)) return false;
  SetFont(font);
  return true;
}

bool ListBox::OnCommand(int code) {
  if (code == LBN_SELCHANGE) return Raise(onSelectionChange);
  if (code == LBN_DBLCLK) return Raise(onDoubleClick);
  return false;
}

void ListBox::Clear() { SendMessageA(handle_, LB_RESETCONTENT, 0, 0); }

int ListBox::Add(const std::string& item) {
  return static_cast<int>(SendMessageA(handle_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int ListBox::Count() const { return static_cast<int>(SendMessageA(handle_, LB_GETCOUNT, 0, 0)); }

int ListBox::Selected() const {
  LRESULT index = SendMessageA(handle_, LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void ListBox::Select(int index) { SendMessageA(handle_, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::string ListBox::Item(int index) const {
  LRESULT length = SendMessageA(handle_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // An index out of range gives LB_ERR and an empty string.
  if (length == LB_ERR) return {};
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  SendMessageA(handle_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data(), static_cast<size_t>(length));
}

bool ComboBox::Create(HWND parent, int id, const RECT& bounds, HFONT font, int drop_height) {
  RECT dropped = bounds;
  // A drop-down list's window height is that of its open list: top 100 with drop_height 200 makes
  // a window 200 high.
  dropped.bottom = bounds.top + drop_height;
  if (!CreateControl("COMBOBOX", parent, id, dropped, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)) return false;
  SetFont(font);
  return true;
}

bool ComboBox::OnCommand(int code) { return code == CBN_SELCHANGE && Raise(onSelectionChange); }

int ComboBox::Add(const std::string& item) {
  return static_cast<int>(SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int ComboBox::Selected() const {
  LRESULT index = SendMessageA(handle_, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void ComboBox::Select(int index) { SendMessageA(handle_, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

MenuBar::~MenuBar() {
  // After Release the window owns the menu, so it is destroyed here only while still owned.
  if (owned_ && menu_) DestroyMenu(menu_);
}

MenuBar& MenuBar::Add(int id, const char* text) {
  AppendMenuA(menu_, MF_STRING, static_cast<UINT_PTR>(id), text);
  return *this;
}

MenuBar& MenuBar::AddPopup(const char* text, const std::vector<std::pair<int, const char*>>& items) {
  HMENU popup = CreatePopupMenu();
  for (const auto& [id, item] : items) AppendMenuA(popup, MF_STRING, static_cast<UINT_PTR>(id), item);
  AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
  return *this;
}

void ShowMenuBarItem(HWND window, HMENU menu, int id, const char* text, int position, bool show) {
  // Removing first means showing an item already shown never puts it in twice.
  RemoveMenu(menu, static_cast<UINT>(id), MF_BYCOMMAND);
  if (show) InsertMenuA(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING,
                        static_cast<UINT_PTR>(id), text);
  if (window) DrawMenuBar(window);
}

bool IsMenuBarItemShown(HMENU menu, int id) {
  // GetMenuState answers -1 when the menu holds no item of that id.
  return GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

HMENU MenuBar::Release() {
  owned_ = false;
  return menu_;
}

void Timer::Start(HWND owner, UINT interval_ms) {
  // A timer is keyed by window and id, so moving to another owner stops it on the old one; on the
  // same owner SetTimer with this id replaces the running timer.
  if (owner_ && owner_ != owner) Stop();
  owner_ = owner;
  SetTimer(owner, id_, interval_ms, nullptr);
}

void Timer::Stop() {
  if (owner_) KillTimer(owner_, id_);
  owner_ = nullptr;
}

}  // namespace wingui
