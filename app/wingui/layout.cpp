/*
 * Turns twips boxes into pixel rectangles at the layout's DPI, and client sizes into outer window
 * sizes.
 */
#include "app/wingui/layout.h"

#include "app/wingui/gdi.h"

namespace wingui {

Layout Layout::FromScreen() {
  ScreenDc screen;
  return Layout(GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY));
}

RECT Layout::Pixels(const TwipsBox& box) const {
  int left = X(box.left), top = Y(box.top);
  // Width and height are scaled from the designed width and height, not taken from a scaled right
  // or bottom edge.
  return RECT{left, top, left + X(box.width), top + Y(box.height)};
}

SIZE Layout::OuterSize(const TwipsBox& client, DWORD style, bool menu) const {
  RECT r = Pixels(client);
  AdjustWindowRect(&r, style, menu ? TRUE : FALSE);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace wingui
