/*
 * Turns Win32 rectangles into core::ScreenBox values so the portable placement rules choose a
 * window's top-left corner. The window is then moved there without resizing, reordering or
 * activating it.
 */
#include "app/first_place.h"

#include "app/wingui/gdi.h"
#include "core/first_position.h"

namespace {

core::ScreenBox BoxOf(const RECT& r) { return core::ScreenBox{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

core::ScreenBox WindowBox(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return BoxOf(r);
}

core::ScreenBox WorkArea(HWND window) { return BoxOf(wingui::WorkAreaOf(window)); }

}  // namespace

void PlaceFirst(HWND window, FirstPlace place, HWND main) {
  // Relative placing needs a visible main window; without one the window is centred on its own
  // monitor's work area.
  const bool relative = place != FirstPlace::kCentred && main && IsWindowVisible(main);
  const core::ScreenBox area = WorkArea(relative ? main : window);
  const core::ScreenBox box = WindowBox(window);
  core::ScreenBox at = core::CentredIn(box, area);
  // The centred place is computed first as the fallback, and a relative place replaces it only
  // when relative holds.
  if (relative && place == FirstPlace::kBelowMain) at = core::Below(box, WindowBox(main), area);
  if (relative && place == FirstPlace::kBesideMain) at = core::Beside(box, WindowBox(main), area);
  SetWindowPos(window, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool PlaceClearOf(HWND window, HWND other) {
  // A hidden or absent window leaves this one where it is.
  if (!other || !IsWindowVisible(other)) return false;
  const core::ScreenBox at = core::ClearOf(WindowBox(window), WindowBox(other), WorkArea(other));
  SetWindowPos(window, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}
