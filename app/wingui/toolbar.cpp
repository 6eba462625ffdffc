/*
 * Builds a common-controls toolbar from a list of buttons and answers its tooltip requests. Create
 * adds each caption as a toolbar string, then every button at once, pointing at that string's
 * index. The toolbar's own tooltip window asks the form for text: Owns claims that window, so the
 * form's notify routing reaches OnNotify, which answers from the same button list. Tooltips makes
 * a separate tooltip window and registers whole controls as its tools.
 */
#include "app/wingui/toolbar.h"

namespace wingui {

namespace {

void InitCommonControlsOnce() {
  // The static initialiser runs the registration once per process; its result is kept but not
  // checked.
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}

}  // namespace

bool Toolbar::Create(HWND parent, int id, HIMAGELIST images, std::vector<ToolbarButton> buttons,
                     HFONT font) {
  InitCommonControlsOnce();
  buttons_ = std::move(buttons);
  if (!CreateControl(TOOLBARCLASSNAMEA, parent, id, RECT{0, 0, 0, 0},
                     TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP))
    return false;
  SetFont(font);
  // This must come before any button is added, so the control knows the TBBUTTON layout it is
  // given.
  SendMessageA(handle_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(handle_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  std::vector<TBBUTTON> added;
  for (const ToolbarButton& b : buttons_) {
    // The captions as one list of NUL-ended strings, added one at a time so
    // each index is known.
    std::string caption(b.key);
    // TB_ADDSTRING reads a list of strings ended by an empty one, hence two NULs: a key "Log" is
    // sent as "Log\0\0", and the answer is that single string's index.
    caption.push_back('\0');
    caption.push_back('\0');
    LRESULT string_index = SendMessageA(handle_, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>(caption.data()));
    TBBUTTON button{};
    button.iBitmap = b.image;
    button.idCommand = b.command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    button.iString = string_index;
    added.push_back(button);
  }
  SendMessageA(handle_, TB_ADDBUTTONSA, added.size(), reinterpret_cast<LPARAM>(added.data()));
  // Sizes the bar to its buttons and the parent's width, which Height then reports.
  SendMessageA(handle_, TB_AUTOSIZE, 0, 0);
  return true;
}

void Toolbar::EnableButton(int command, bool enabled) {
  SendMessageA(handle_, TB_ENABLEBUTTON, static_cast<WPARAM>(command), MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

bool Toolbar::Has(int command) const {
  for (const ToolbarButton& b : buttons_)
    if (b.command == command) return true;
  return false;
}

int Toolbar::Height() const {
  RECT r{};
  GetWindowRect(handle_, &r);
  return r.bottom - r.top;
}

bool Toolbar::Owns(HWND window) const {
  if (Control::Owns(window)) return true;
  // The tooltip made by TBSTYLE_TOOLTIPS sends its requests with its own handle in hwndFrom, not
  // the toolbar's.
  return window && handle_ && window == reinterpret_cast<HWND>(SendMessageA(handle_, TB_GETTOOLTIPS, 0, 0));
}

// The request comes as the tooltip's NMTTDISPINFO, whose text the answer fills.
bool Toolbar::OnNotify(NMHDR& header, LRESULT& result) {
  const char* tooltip = nullptr;
  for (const ToolbarButton& b : buttons_)
    if (static_cast<UINT_PTR>(b.command) == header.idFrom) tooltip = b.tooltip;
  if (!tooltip) return false;
  result = 0;
  if (header.code == TTN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(&header);
    info->hinst = nullptr;
    info->lpszText = const_cast<char*>(tooltip);
    return true;
  }
  if (header.code == TTN_GETDISPINFOW) {
    // A tooltip that asks in UTF-16 gets the text converted from the ANSI code page.
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(&header);
    MultiByteToWideChar(CP_ACP, 0, tooltip, -1, tooltip_wide_.data(), static_cast<int>(tooltip_wide_.size()));
    info->hinst = nullptr;
    info->lpszText = tooltip_wide_.data();
    return true;
  }
  return false;
}

bool Tooltips::Create(HWND owner) {
  InitCommonControlsOnce();
  handle_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  // A width limit makes the control wrap long texts onto several lines.
  if (handle_) SendMessageA(handle_, TTM_SETMAXTIPWIDTH, 0, 400);
  return handle_ != nullptr;
}

void Tooltips::Add(HWND tool, const char* text) {
  if (!handle_) return;
  TTTOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V2_SIZE;  // understood by every version of the control
  // The whole tool window is the area, found by its handle; the tooltip watches the tool's mouse
  // messages itself.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = const_cast<char*>(text);
  SendMessageA(handle_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace wingui
