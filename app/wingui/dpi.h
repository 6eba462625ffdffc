// Tovaro's forms are drawn at the DPI of the monitor they are on. A form is
// laid out once, from its twips, at the screen's DPI; when Windows moves it to
// a monitor of another DPI (WM_DPICHANGED), its children are placed again and
// given fonts of the same point size at the new DPI, always from the places
// and fonts as first laid out, so moving back and forth loses nothing.
#pragma once
#include <windows.h>

#include <vector>

#include "app/wingui/gdi.h"

namespace wingui {

// The screen's DPI, which the forms' layouts are taken from.
int ScreenDpi();

// A length of `laid_out` pixels at `from_dpi`, at `to_dpi`.
inline int ScaleForDpi(int laid_out, int to_dpi, int from_dpi) { return MulDiv(laid_out, to_dpi, from_dpi); }

// The children of one form as first laid out, and the fonts made for them at
// the current DPI.
class DpiRelayout {
 public:
  // Places every child of `form` (at any depth) and sets its font for `dpi`,
  // from what they were at `laid_out_dpi`.
  void Apply(HWND form, int dpi, int laid_out_dpi);

 private:
  struct Child {
    HWND window;
    RECT box;       // in its parent's client pixels, as laid out
    HFONT font;     // as laid out, or null
  };
  void Remember(HWND form);

  std::vector<Child> children_;
  std::vector<Font> fonts_;  // made for the current DPI, shared by the children of one font
};

}  // namespace wingui
