// First places of windows without a stored position, on a 1280 x 1000 work
// area whose origin is not the screen's (a task bar on the left and at the top).
#include "core/first_position.h"

#include <gtest/gtest.h>

namespace {

using core::ScreenBox;

const ScreenBox kArea{40, 30, 1280, 1000};  // right 1320, bottom 1030

struct Case {
  const char* what;
  ScreenBox anchor;
  ScreenBox window;  // its size counts; Below and Beside ignore its place
  ScreenBox below, beside;
};

TEST(FirstPosition, BelowAndBesideTheAnchorInsideTheWorkArea) {
  const Case cases[] = {
      {"room on every side", {100, 100, 400, 300}, {0, 0, 400, 300}, {100, 400, 400, 300}, {500, 100, 400, 300}},
      {"anchor near the bottom right: above and left of it", {800, 650, 400, 300}, {0, 0, 400, 300},
       {800, 350, 400, 300}, {400, 650, 400, 300}},
      {"no room on either side: after it, pushed back inside", {300, 200, 700, 700}, {0, 0, 700, 700},
       {300, 330, 700, 700}, {620, 200, 700, 700}},
      {"anchor partly off the area", {-200, -50, 400, 300}, {0, 0, 400, 300}, {40, 250, 400, 300},
       {200, 30, 400, 300}},
      {"exactly room below and right", {40, 30, 640, 500}, {0, 0, 640, 500}, {40, 530, 640, 500},
       {680, 30, 640, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(core::Below(c.window, c.anchor, kArea), c.below);
    EXPECT_EQ(core::Beside(c.window, c.anchor, kArea), c.beside);
  }
}

// Clear of the logbook's window wherever the area has room for it.
TEST(FirstPosition, ClearOfTheAnchorRightLeftUnderOrOver) {
  const ScreenBox window{0, 0, 400, 300};
  struct Clear {
    const char* what;
    ScreenBox anchor, placed;
  };
  const Clear cases[] = {
      {"room on the right", {40, 30, 470, 480}, {510, 30, 400, 300}},
      {"room on the left only", {800, 100, 470, 480}, {400, 100, 400, 300}},
      {"on the right, pushed down onto the area", {40, -100, 470, 480}, {510, 30, 400, 300}},
      {"too wide for either side: under it", {300, 30, 800, 480}, {300, 510, 400, 300}},
      {"too wide, no room under: over it", {300, 600, 800, 400}, {300, 300, 400, 300}},
      {"no room anywhere: as beside", {100, 100, 1200, 900}, {920, 100, 400, 300}},
  };
  for (const Clear& c : cases) EXPECT_EQ(core::ClearOf(window, c.anchor, kArea), c.placed) << c.what;
}

TEST(FirstPosition, CentredAndKeptInside) {
  EXPECT_EQ(core::CentredIn({0, 0, 400, 300}, kArea), (ScreenBox{480, 380, 400, 300}));
  EXPECT_EQ(core::CentredIn({0, 0, 2000, 1200}, kArea), (ScreenBox{40, 30, 2000, 1200}))
      << "larger than the area: its top-left corner stays on it";
  EXPECT_EQ(core::KeptInside({1200, 900, 400, 300}, kArea), (ScreenBox{920, 730, 400, 300}));
  EXPECT_EQ(core::KeptInside({0, 0, 400, 300}, kArea), (ScreenBox{40, 30, 400, 300}));
  EXPECT_EQ(core::KeptInside({100, 100, 400, 300}, kArea), (ScreenBox{100, 100, 400, 300}));
}

}  // namespace
