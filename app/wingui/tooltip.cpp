#include "app/wingui/tooltip.h"

#include <commctrl.h>

namespace wingui {

bool Tooltip::Create(HWND over) {
  Destroy();
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  // Shown whether or not the window is active: the operator types into the
  // logbook while reading Tovaro.
  tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, over, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
  over_ = tip_ ? over : nullptr;
  return tip_ != nullptr;
}

// The tooltip is owned by the top-level window of the one it serves and may
// have gone with it already.
void Tooltip::Destroy() {
  if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
  tip_ = over_ = nullptr;
  areas_.clear();
}

void Tooltip::SetArea(UINT_PTR id, const RECT& area, const std::string& text) {
  if (!tip_) return;
  auto known = areas_.find(id);
  if (known != areas_.end() && EqualRect(&known->second.rect, &area) && known->second.text == text) return;
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = over_;
  info.uId = id;
  info.rect = area;
  info.lpszText = const_cast<char*>(text.c_str());  // the control keeps a copy
  SendMessageA(tip_, known == areas_.end() ? TTM_ADDTOOLA : TTM_SETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info));
  areas_[id] = Area{area, text};
}

}  // namespace wingui
