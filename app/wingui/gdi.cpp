/*
 * Makes the forms' Shift-JIS fonts, and measures text and monitor work areas with the owners of
 * gdi.h.
 */
#include "app/wingui/gdi.h"

#include "app/wingui/layout.h"

namespace wingui {

Font MakeFormFont(const char* face, int points, const Layout& layout, bool bold) {
  return Font(CreateFontA(layout.FontHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                          FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, face));
}

int TextWidth(HDC dc, std::string_view text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int TextWidth(HFONT font, std::string_view text) {
  const ScreenDc screen;
  // Declared after the screen context, the selection is undone before that context is released.
  SelectedObject with_font(screen.get(), font);
  return TextWidth(screen.get(), text);
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

}  // namespace wingui
