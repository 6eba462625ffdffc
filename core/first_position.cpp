/*
 * Places a window box in a screen area: centred, below or beside an anchor, or wherever it clears
 * the anchor. Each placer picks a starting edge by checking for room, then always passes the
 * result through KeptInside.
 */
#include "core/first_position.h"

#include <algorithm>

namespace core {
namespace {

// A span longer than the area lands on the area's start, since max is applied last; for example,
// start 900, length 200, area start 0, width 1000 gives 800.
int KeptInside(int start, int length, int area_start, int area_length) {
  return std::max(area_start, std::min(start, area_start + area_length - length));
}

ScreenBox At(const ScreenBox& window, int left, int top) { return ScreenBox{left, top, window.width, window.height}; }

}  // namespace

ScreenBox KeptInside(ScreenBox window, const ScreenBox& area) {
  window.left = KeptInside(window.left, window.width, area.left, area.width);
  window.top = KeptInside(window.top, window.height, area.top, area.height);
  return window;
}

ScreenBox CentredIn(const ScreenBox& window, const ScreenBox& area) {
  return KeptInside(At(window, area.left + (area.width - window.width) / 2, area.top + (area.height - window.height) / 2),
                    area);
}

ScreenBox Below(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area) {
  const bool room_below = anchor.bottom() + window.height <= area.bottom();
  const bool room_above = anchor.top - window.height >= area.top;
  // With room on neither side it still goes below, and KeptInside pulls it back up.
  const int top = room_below || !room_above ? anchor.bottom() : anchor.top - window.height;
  return KeptInside(At(window, anchor.left, top), area);
}

ScreenBox Beside(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area) {
  const bool room_right = anchor.right() + window.width <= area.right();
  const bool room_left = anchor.left - window.width >= area.left;
  const int left = room_right || !room_left ? anchor.right() : anchor.left - window.width;
  return KeptInside(At(window, left, anchor.top), area);
}

ScreenBox ClearOf(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area) {
  if (anchor.right() + window.width <= area.right()) return KeptInside(At(window, anchor.right(), anchor.top), area);
  if (anchor.left - window.width >= area.left)
    return KeptInside(At(window, anchor.left - window.width, anchor.top), area);
  // Neither side fits, so above or below is tried; with no room anywhere, Beside puts it on the
  // right for clamping.
  if (anchor.bottom() + window.height <= area.bottom() || anchor.top - window.height >= area.top)
    return Below(window, anchor, area);
  return Beside(window, anchor, area);
}

}  // namespace core
