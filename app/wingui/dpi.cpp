/*
 * Places a form's children again for a new DPI. Apply records each child's box in its parent's
 * client pixels, and its font, on its first call only; every later call scales from that record,
 * never from the current places. It makes one new font per recorded font and keeps the new fonts
 * until the next call.
 */
#include "app/wingui/dpi.h"

#include <map>

#include "app/wingui/system_boundary.h"

namespace wingui {

int ScreenDpi() {
  ScreenDc screen;
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

namespace {

RECT BoxInParent(HWND child) {
  RECT box{};
  GetWindowRect(child, &box);
  // The window rectangle is in screen coordinates; mapping its two corners into the parent's
  // client area gives the box SetWindowPos takes.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
  return box;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  return AtSystemBoundary(FALSE, [&] {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
  });
}

}  // namespace

void DpiRelayout::Remember(HWND form) {
  std::vector<HWND> all;
  EnumChildWindows(form, &CollectChild, reinterpret_cast<LPARAM>(&all));
  for (HWND child : all)
    children_.push_back(Child{child, BoxInParent(child),
                              reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0))});
}

void DpiRelayout::Apply(HWND form, int dpi, int laid_out_dpi) {
  if (children_.empty()) Remember(form);
  std::map<HFONT, HFONT> remade;
  std::vector<Font> fonts;
  for (const Child& child : children_) {
    if (!IsWindow(child.window)) continue;
    const RECT& b = child.box;
    const int left = ScaleForDpi(b.left, dpi, laid_out_dpi), top = ScaleForDpi(b.top, dpi, laid_out_dpi);
    // Edges are scaled and the size taken from them, so touching boxes keep touching: left 10 and
    // right 110 at 96 scaled to 144 DPI become 15 and 165, 150 wide.
    SetWindowPos(child.window, nullptr, left, top, ScaleForDpi(b.right, dpi, laid_out_dpi) - left,
                 ScaleForDpi(b.bottom, dpi, laid_out_dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!child.font) continue;
    auto found = remade.find(child.font);
    // A font several children share is remade once, and they all get the new one.
    if (found == remade.end()) {
      LOGFONTA design{};
      GetObjectA(child.font, sizeof design, &design);
      design.lfHeight = ScaleForDpi(design.lfHeight, dpi, laid_out_dpi);
      design.lfWidth = ScaleForDpi(design.lfWidth, dpi, laid_out_dpi);
      fonts.emplace_back(CreateFontIndirectA(&design));
      found = remade.emplace(child.font, fonts.back().get()).first;
    }
    SendMessageA(child.window, WM_SETFONT, reinterpret_cast<WPARAM>(found->second), TRUE);
  }
  // The fonts of the previous DPI go only now that no child uses them.
  fonts_ = std::move(fonts);
}

}  // namespace wingui
