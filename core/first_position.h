// Where a window without a stored position first appears: each form has a
// place of its own, relative to the screen or to the main window, inside the
// screen's work area, so new windows neither pile up in one corner nor
// cover the main window. A stored position, once there is one, wins.
#pragma once

namespace core {

// A window's rectangle in screen pixels.
struct ScreenBox {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const ScreenBox&) const = default;
};

// `window` moved (never resized) so that it lies inside `area` as far as its
// size allows; a window larger than the area keeps its top-left corner there.
ScreenBox KeptInside(ScreenBox window, const ScreenBox& area);

// A window of `window`'s size in the middle of `area`.
ScreenBox CentredIn(const ScreenBox& window, const ScreenBox& area);
// Under `anchor`, left edges aligned; over it when there is no room under it.
ScreenBox Below(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area);
// Right of `anchor`, top edges aligned; left of it when there is no room on
// the right.
ScreenBox Beside(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area);

// Clear of `anchor` where the area has room: right of it, else left of it
// (top edges aligned), else under it, else over it (left edges aligned);
// where none has room, as Beside.
ScreenBox ClearOf(const ScreenBox& window, const ScreenBox& anchor, const ScreenBox& area);

}  // namespace core
