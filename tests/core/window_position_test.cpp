/*
 * Tests that SaveWindowPosition writes a window's state and its normal rectangle, in twips, as a
 * named section of Tovaro_posi.ini in a scratch folder. It keeps the sections already there. It
 * also tests that RestoreWindowPosition reads those keys back and returns a show command. The
 * fixture creates one hidden 300×200 overlapped window at 100,50 for each test and destroys it
 * afterwards.
 */
#include "core/window_position.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace {

LRESULT CALLBACK PlainWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(w, m, wp, lp);
}

class WindowPosition : public testing::Test {
 protected:
  WindowPosition() : dir_("positions") {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = &PlainWindowProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = "PositionTestWindow";
    // Registering again in a later test fails because the class already exists; the result is
    // ignored and CreateWindowA still finds the class.
    RegisterClassA(&window_class);
    window_ = CreateWindowA("PositionTestWindow", "t", WS_OVERLAPPEDWINDOW, 100, 50, 300, 200,
                            nullptr, nullptr, window_class.hInstance, nullptr);
  }
  // The destructor body runs before the members are destroyed, so the window goes before the
  // scratch folder does.
  ~WindowPosition() override { DestroyWindow(window_); }

  std::string File() const { return test::ReadFile(dir_.path + "Tovaro_posi.ini"); }

  test::ScratchFolder dir_;
  HWND window_;
};

TEST_F(WindowPosition, MinimizedWindowIsStoredNormalWithItsRestoredRectangle) {
  test::WriteFile(dir_.path + "Tovaro_posi.ini", "[Position_Other]\r\nLeft=7\r\n");
  ShowWindow(window_, SW_SHOWNORMAL);
  // The normal rectangle is taken before minimizing, because the saved rectangle must be this
  // restored one and not the minimized one.
  TwipsRect normal = GetNormalRect(window_);
  ShowWindow(window_, SW_MINIMIZE);
  ASSERT_TRUE(SaveWindowPosition(dir_.path, window_, "Position_Test"));
  char expected[256];
  // %.0f writes the twips values as whole numbers, matching the form the save is expected to
  // produce.
  snprintf(expected, sizeof expected,
           "[Position_Other]\r\nLeft=7\r\n[Position_Test]\r\nWindowState=0\r\nLeft=%.0f\r\n"
           "Top=%.0f\r\nWidth=%.0f\r\nHeight=%.0f\r\n",
           normal.left, normal.top, normal.width, normal.height);
  EXPECT_EQ(File(), expected);
  // 300 pixels × 15 = 4500 twips.
  EXPECT_FLOAT_EQ(normal.width, 300 * 15.0f);  // 96 dots per inch: 15 twips a pixel
}

// Only Left and Width hold numbers, so Top ("x") and the empty Height leave the window's values
// unchanged. With no WindowState the command is SW_SHOWNORMAL, and the window stays hidden because
// restoring only returns the command.
TEST_F(WindowPosition, RestoreAppliesValidNumbersOnlyAndTheState) {
  test::WriteFile(dir_.path + "Tovaro_posi.ini",
                  "[Position_Test]\r\nLeft=3000\r\nTop=x\r\nWidth=6000\r\nHeight=\r\n");
  TwipsRect before = GetNormalRect(window_);
  EXPECT_EQ(RestoreWindowPosition(dir_.path, window_, "Position_Test"), SW_SHOWNORMAL);
  TwipsRect after = GetNormalRect(window_);
  EXPECT_FLOAT_EQ(after.left, 3000);
  EXPECT_FLOAT_EQ(after.width, 6000);
  EXPECT_FLOAT_EQ(after.top, before.top);
  EXPECT_FLOAT_EQ(after.height, before.height);
  EXPECT_FALSE(IsWindowVisible(window_));

  test::WriteFile(dir_.path + "Tovaro_posi.ini", "[Position_Test]\r\nWindowState=2\r\n");
  EXPECT_EQ(RestoreWindowPosition(dir_.path, window_, "Position_Test"), SW_SHOWMAXIMIZED);
  test::WriteFile(dir_.path + "Tovaro_posi.ini", "[Position_Test]\r\nWindowState=3\r\n");
  // A WindowState other than the known ones falls back to SW_SHOWNORMAL.
  EXPECT_EQ(RestoreWindowPosition(dir_.path, window_, "Position_Test"), SW_SHOWNORMAL);
}

}  // namespace
