// Forms are designed in twips (1440 to the inch) and shown in pixels at the
// screen's DPI, so a form keeps its proportions on any screen.
#pragma once
#include <windows.h>

namespace wingui {

// A control's place on its form as designed, in twips.
struct TwipsBox {
  int left, top, width, height;
};

inline constexpr int kTwipsPerInch = 1440;

class Layout {
 public:
  // The screen's DPI, read once.
  static Layout FromScreen();
  Layout(int dpi_x, int dpi_y) : dpi_x_(dpi_x), dpi_y_(dpi_y) {}

  int X(int twips) const { return MulDiv(twips, dpi_x_, kTwipsPerInch); }
  int Y(int twips) const { return MulDiv(twips, dpi_y_, kTwipsPerInch); }
  RECT Pixels(const TwipsBox& box) const;
  // The outer size of a window with `style` whose client area is `client`
  // (twips, at the origin), with or without a menu bar.
  SIZE OuterSize(const TwipsBox& client, DWORD style, bool menu) const;
  // The character height in pixels for a font of `points`.
  int FontHeight(int points) const { return -MulDiv(points, dpi_y_, 72); }

 private:
  int dpi_x_, dpi_y_;
};

}  // namespace wingui
