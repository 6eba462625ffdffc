// Tovaro.exe on a screen of 144 DPI (150 %), as Japanese laptops often are:
// the main window's grid is laid out from its twips at the screen's DPI and
// its text is drawn at the same scale, so the cells are half as large again
// as at 96 DPI and every text still fits its cell; the builder's toolbar
// images grow with them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "app/forms/dx_cfm_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "status/status_grid.h"
#include "tests/app/program_folder.h"
#include "tests/app/screen_dpi.h"
#include "tests/support/test_files.h"
#include "tools/drive/window_drive.h"

using namespace wingui;

namespace {

using test::SetScreenDpi;

struct CellSizes {
  SIZE cell[status::kGridRows][status::kGridCols];
  SIZE text[status::kGridRows][status::kGridCols];
  RECT client;  // the grid's client area
};

SIZE Unpack(LRESULT packed) { return SIZE{LOWORD(packed), HIWORD(packed)}; }

class HighDpi : public testing::Test {
 protected:
  HighDpi() : folder_("dpi") {
    test::InstallFiles(folder_.path, {"Tovaro.exe"});
    test::WriteFile(folder_.file("DX_qsos.csv"), "");  // no database: the main window at once
  }
  ~HighDpi() override { SetScreenDpi(96); }

  // The main window's grid, measured from outside, with Tovaro started at `dpi`.
  CellSizes Measure(DWORD dpi) {
    SetScreenDpi(dpi);
    drive::Process tovaro;
    EXPECT_TRUE(tovaro.Start("\"" + folder_.file("Tovaro.exe") + "\"", folder_.path));
    HWND main_window = drive::WaitForTop("TovaroWindow", "Tovaro ver 2.13");
    CellSizes sizes{};
    EXPECT_NE(main_window, nullptr) << "at " << dpi << " DPI";
    HWND grid = main_window ? drive::Child(main_window, tovaro_form::kMSFlexGrid1) : nullptr;
    EXPECT_NE(grid, nullptr);
    if (grid) GetClientRect(grid, &sizes.client);
    for (int row = 0; grid && row < status::kGridRows; ++row)
      for (int col = 0; col < status::kGridCols; ++col) {
        sizes.cell[row][col] = Unpack(SendMessageA(grid, status_grid::kGridCellSize, row, col));
        sizes.text[row][col] = Unpack(SendMessageA(grid, status_grid::kGridCellTextExtent, row, col));
      }
    if (main_window) PostMessageA(main_window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tovaro.Ended(20000));
    return sizes;
  }

  test::ScratchFolder folder_;
};

// Rounded to whole pixels each, so within a pixel of half as large again.
void ExpectOneAndAHalf(LONG at_144, LONG at_96, const char* what, int row, int col) {
  EXPECT_NEAR(at_144, at_96 * 1.5, 1.0) << what << " of cell " << row << "," << col;
}

TEST_F(HighDpi, GridCellsGrowByHalfAndTheirTextsStillFit) {
  const CellSizes normal = Measure(96);
  const CellSizes large = Measure(144);
  int texts = 0;
  for (int row = 0; row < status::kGridRows; ++row)
    for (int col = 0; col < status::kGridCols; ++col) {
      const SIZE cell = large.cell[row][col], text = large.text[row][col];
      ASSERT_GT(normal.cell[row][col].cx, 0);
      ExpectOneAndAHalf(cell.cx, normal.cell[row][col].cx, "width", row, col);
      ExpectOneAndAHalf(cell.cy, normal.cell[row][col].cy, "height", row, col);
      if (text.cx <= 0) continue;
      ++texts;
      // The text is drawn inside the cell's grid lines.
      EXPECT_LE(text.cx, cell.cx - 1) << "text of cell " << row << "," << col;
      EXPECT_LE(text.cy, cell.cy - 1) << "text of cell " << row << "," << col;
      // Drawn at the scale of the cells, not in a font of the 96-DPI size.
      EXPECT_GT(text.cy, normal.text[row][col].cy) << "text of cell " << row << "," << col;
    }
  EXPECT_GT(texts, 0) << "the band and mode labels are texts of the grid";
  // The cells fill the control: no strip of its empty background under the
  // last row (5600) or right of the last column.
  for (const CellSizes* sizes : {&normal, &large}) {
    LONG height = 0, width = 0;
    for (int row = 0; row < status::kGridRows; ++row) height += sizes->cell[row][0].cy;
    for (int col = 0; col < status::kGridCols; ++col) width += sizes->cell[0][col].cx;
    EXPECT_EQ(sizes->client.bottom, height) << (sizes == &normal ? "at 96 DPI" : "at 144 DPI");
    EXPECT_EQ(sizes->client.right, width) << (sizes == &normal ? "at 96 DPI" : "at 144 DPI");
  }
}

// The builder's toolbar on a first run of Tovaro started at `dpi`: its
// buttons' height, each an image over its caption with the toolbar's
// padding.
int ToolbarButtonHeight(DWORD dpi) {
  SetScreenDpi(dpi);
  test::ScratchFolder folder("dpi_toolbar");
  test::InstallFiles(folder.path, {"Tovaro.exe"});
  drive::Process tovaro;
  EXPECT_TRUE(tovaro.Start("\"" + folder.file("Tovaro.exe") + "\"", folder.path));
  HWND builder = drive::WaitForTop("TovaroWindow", dx_cfm_form::kCaption);
  EXPECT_NE(builder, nullptr) << "at " << dpi << " DPI";
  if (!builder) return 0;
  const LRESULT size = SendMessageA(drive::Child(builder, dx_cfm_form::kToolbar1), TB_GETBUTTONSIZE, 0, 0);
  PostMessageA(builder, WM_CLOSE, 0, 0);
  EXPECT_TRUE(tovaro.Ended(20000));
  return HIWORD(size);
}

// The height of a line of the toolbar's captions (ＭＳ ゴシック, 9 points) at `dpi`.
int CaptionHeight(int dpi) {
  const Font font = MakeFormFont(kGothic, 9, Layout(dpi, dpi));
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font.get());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

// The toolbar's images are drawn at the screen's scale, as its captions are:
// 16 pixels at 96 DPI, so 24 at 144. A button is its image, its caption and
// a padding the toolbar keeps whatever the DPI.
TEST_F(HighDpi, TheBuildersToolbarIconsGrowByHalf) {
  constexpr int kImageAt96 = 16;
  const int padding = ToolbarButtonHeight(96) - CaptionHeight(96) - kImageAt96;
  const int image_at_144 = ToolbarButtonHeight(144) - CaptionHeight(144) - padding;
  EXPECT_NEAR(image_at_144, kImageAt96 * 3 / 2, 1) << "padding " << padding;
}

}  // namespace
