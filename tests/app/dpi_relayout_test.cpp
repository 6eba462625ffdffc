// A form moved to a monitor of another DPI (WM_DPICHANGED): its controls are
// placed again from the layout and given fonts of the same point size, the
// status grid re-measures its cells, and going back restores the layout
// exactly.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/wingui/controls.h"
#include "app/wingui/dpi.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/status_grid_ids.h"
#include "app/wingui/window.h"

using namespace wingui;

namespace {

constexpr TwipsBox kLabelBox{120, 240, 1500, 300};
constexpr TwipsBox kGridBox{120, 600, 5670, 3700};

class SmallForm : public Window {
 public:
  SmallForm() : layout_(Layout::FromScreen()) {
    CreateForm("dpi", layout_.OuterSize({0, 0, 6000, 4500}, WS_OVERLAPPEDWINDOW, false));
    font_ = MakeFormFont(kGothic, 9, layout_);
    label_.Create(handle(), 1, layout_.Pixels(kLabelBox), font_.get(), "ラベル");
    grid_.Create(handle(), 2, layout_.Pixels(kGridBox), GridGeometry{layout_.Y(220), layout_.X(800)}, font_.get());
  }
  HWND label() const { return label_.handle(); }
  HWND grid() const { return grid_.handle(); }

 private:
  Layout layout_;
  Font font_;
  Label label_;
  StatusGridControl grid_;
};

RECT BoxOf(HWND child) {
  RECT box{};
  GetWindowRect(child, &box);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
  return box;
}

LONG FontHeight(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

void MoveToDpi(HWND form, int dpi) {
  RECT outer{};
  GetWindowRect(form, &outer);
  SendMessageA(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&outer));
}

TEST(DpiChange, ControlsFollowTheirLayoutAtTheNewDpiAndBack) {
  SmallForm form;
  ASSERT_TRUE(form);
  const int dpi = ScreenDpi();
  const RECT label_before = BoxOf(form.label());
  const LONG font_before = FontHeight(form.label());
  const LRESULT cell_before = SendMessageA(form.grid(), status_grid::kGridCellSize, 1, 1);

  MoveToDpi(form.handle(), dpi * 2);
  const Layout twice(dpi * 2, dpi * 2);
  const RECT label_after = BoxOf(form.label());
  const RECT expected = twice.Pixels(kLabelBox);
  // Within a pixel of the twips at the new DPI (the layout was rounded once).
  EXPECT_NEAR(label_after.left, expected.left, 1);
  EXPECT_NEAR(label_after.top, expected.top, 1);
  EXPECT_NEAR(label_after.right, expected.right, 1);
  EXPECT_NEAR(label_after.bottom, expected.bottom, 1);
  EXPECT_EQ(FontHeight(form.label()), twice.FontHeight(9));
  EXPECT_EQ(FontHeight(form.grid()), twice.FontHeight(9));
  EXPECT_EQ(SendMessageA(form.grid(), status_grid::kGridCellSize, 1, 1),
            MAKELONG(LOWORD(cell_before) * 2, HIWORD(cell_before) * 2));

  MoveToDpi(form.handle(), dpi);
  const RECT label_back = BoxOf(form.label());
  EXPECT_EQ(label_back.left, label_before.left);
  EXPECT_EQ(label_back.top, label_before.top);
  EXPECT_EQ(label_back.right, label_before.right);
  EXPECT_EQ(label_back.bottom, label_before.bottom);
  EXPECT_EQ(FontHeight(form.label()), font_before);
  EXPECT_EQ(SendMessageA(form.grid(), status_grid::kGridCellSize, 1, 1), cell_before);
}

// The system suggests where the form goes on the new monitor: the form takes
// that rectangle, whatever its size and place were.
TEST(DpiChange, TheFormTakesTheSuggestedRectangle) {
  SmallForm form;
  ASSERT_TRUE(form);
  RECT outer{};
  GetWindowRect(form.handle(), &outer);
  RECT suggested{outer.left + 37, outer.top + 23, outer.left + 37 + (outer.right - outer.left) * 3 / 2,
                 outer.top + 23 + (outer.bottom - outer.top) * 3 / 2};
  const int dpi = ScreenDpi() * 3 / 2;
  SendMessageA(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  RECT now{};
  GetWindowRect(form.handle(), &now);
  EXPECT_EQ(now.left, suggested.left);
  EXPECT_EQ(now.top, suggested.top);
  EXPECT_EQ(now.right, suggested.right);
  EXPECT_EQ(now.bottom, suggested.bottom);
}

}  // namespace
