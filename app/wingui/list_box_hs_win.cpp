/*
 * Serves the list box calls of tables::HsListBox by sending messages to the list window it was
 * given. WindowDc lends the window's device context and releases it when the measure ends.
 */
#include "app/wingui/list_box_hs_win.h"

namespace wingui {

namespace {

// A window's device context for as long as the object lives.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace

void WinHsListBox::AddString(const std::string& item) {
  SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void WinHsListBox::InsertString(int index, const std::string& item) {
  SendMessageA(list_, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.c_str()));
}

int32_t WinHsListBox::TextWidth(const std::string& item) {
  WindowDc dc(list_);
  SIZE extent{};
  // A context or measure that fails gives a width of 0.
  if (!dc.get() || !GetTextExtentPoint32A(dc.get(), item.c_str(), static_cast<int>(item.size()) + 1, &extent))
    return 0;
  return extent.cx;
}

int32_t WinHsListBox::Width() {
  RECT bounds{};
  // The window rectangle includes the list's border and scroll bars, not only its client area.
  GetWindowRect(list_, &bounds);
  return bounds.right - bounds.left;
}

void WinHsListBox::SetHorizontalExtent(int32_t extent) {
  SendMessageA(list_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
}

}  // namespace wingui
