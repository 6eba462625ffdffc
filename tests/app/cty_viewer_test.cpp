// The "cty.dat" menu's two commands run inside this test process, as the DX
// editor calls them: the conversion reports on a status line, the help text
// opens in the list display window, which is then read and resized from
// here and closed by its Back command.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cty_commands.h"
#include "app/forms/disp_form.h"
#include "app/forms/disp_form_ids.h"
#include "core/messages.h"
#include "core/names.h"
#include "tables/disp_view.h"
#include "tests/support/test_files.h"

namespace {

class CtyMenu : public testing::Test {
 protected:
  CtyMenu() : root_("cty_menu"), display_(app_dir_) {
    test::MakeDir(app_dir_);
    test::MakeDir(app_dir_ + "cty_dat\\");
    test::WriteFile(app_dir_ + names::kPositionFile, "");
  }
  ~CtyMenu() override {
    if (HWND viewer = Viewer()) DestroyWindow(viewer);
  }

  std::string HelpPath() const { return app_dir_ + "cty_dat\\Help_ctydat.txt"; }
  HWND Viewer() const { return FindWindowA(names::kFormWindowClass, tables::DispCaption(HelpPath()).c_str()); }
  HWND List() const { return GetDlgItem(Viewer(), disp_form::kList1); }

  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::string item(static_cast<std::size_t>(SendMessageA(List(), LB_GETTEXTLEN, i, 0)), '\0');
      SendMessageA(List(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      items.push_back(item);
    }
    return items;
  }
  long Extent() const { return static_cast<long>(SendMessageA(List(), LB_GETHORIZONTALEXTENT, 0, 0)); }
  // The width as the list box measures its items: its own context as handed
  // out, the terminating NUL counted.
  long Measured(const std::string& text) const {
    HDC dc = GetDC(List());
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()) + 1, &size);
    ReleaseDC(List(), dc);
    return size.cx;
  }
  long ListWidth() const {
    RECT r{};
    GetWindowRect(List(), &r);
    return r.right - r.left;
  }

  void ShowHelp(const std::string& text) {
    test::WriteFile(HelpPath(), text);
    ShowCtyHelp(core::PlatformFileSystem(), app_dir_, [this](const std::string& path) { display_.Open(path); });
    ASSERT_NE(Viewer(), nullptr) << "no viewer";
  }
  void Back() { SendMessageA(Viewer(), WM_COMMAND, disp_form::kMnuBack, 0); }

  test::ScratchFolder root_;
  std::string app_dir_ = root_.path + "ソフト\\";  // ソ is 83 5C: a backslash as second byte
  forms::ListDisplay display_;
};

TEST_F(CtyMenu, ConversionReportsOnTheStatusLine) {
  test::MakeDir(app_dir_ + "cty_dat\\dat\\");
  test::WriteFile(app_dir_ + "cty_dat\\dat\\cty2024.dat",
                  "Fiji:  32:  56:  OC:  -17.78:  -177.92:  -12.0:  3D2:\r\n    3D2,=3D2AG/P;\r\n");
  std::vector<std::string> shown;
  RunCtyConversion(core::PlatformFileSystem(), app_dir_, [&shown](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(shown, std::vector<std::string>{msg::kConversionDone});
  EXPECT_EQ(test::ReadFile(app_dir_ + "cty_dat\\csv\\cty2024.csv"), "Fiji,  3D2,=3D2AG/P\r\n");
  EXPECT_FALSE(test::Exists(app_dir_ + "cty_01.dat"));

  // No copy at all is said as such, not as a completed conversion, and so
  // is a copy named by year and month: the text gives the rule for a name.
  DeleteFileA((app_dir_ + "cty_dat\\dat\\cty2024.dat").c_str());
  test::WriteFile(app_dir_ + "cty_dat\\dat\\cty2612.dat", "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2XX;");
  RunCtyConversion(core::PlatformFileSystem(), app_dir_, [&shown](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.back(), msg::NoCtyCopy(1913, 2500));
  EXPECT_NE(shown.back().find("ctyN.dat"), std::string::npos);
  EXPECT_NE(shown.back().find("N = 1913-2500"), std::string::npos);
}

TEST_F(CtyMenu, TheShippedHelpTextShowsLineByLine) {
  const std::string shipped = test::ReadFile(std::string(getenv("TOVARO_BIN_DIR")) + "/cty_dat/Help_ctydat.txt");
  ASSERT_NE(shipped, "<missing>");
  ShowHelp(shipped);
  const std::vector<std::string> items = Items();
  ASSERT_GT(items.size(), 10u);
  EXPECT_EQ(items, tables::ReadDisplayLines(core::PlatformFileSystem(), HelpPath()));
  char caption[512] = {};
  GetWindowTextA(Viewer(), caption, sizeof caption);
  EXPECT_EQ(std::string(caption), HelpPath() + "    ");
}

TEST_F(CtyMenu, ALongLineGivesAScrollRangeThatShorterLinesLeave) {
  const std::string long_line(400, 'W');
  ShowHelp("short\r\n" + long_line + "\r\nshorter\r\nx\r\n");
  ASSERT_GT(Measured(long_line), ListWidth());
  EXPECT_EQ(Extent(), Measured(long_line));
  Back();

  ShowHelp("short\r\nlines\r\nonly\r\n");
  EXPECT_EQ(Extent(), 0);
  Back();

  ShowHelp("");  // an empty file: an empty list
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Extent(), 0);
}

TEST_F(CtyMenu, TheViewerGrowsNoLargerThanItsDesign) {
  ShowHelp("line\r\n");
  HWND viewer = Viewer();
  RECT list_before{};
  GetWindowRect(List(), &list_before);
  SetWindowPos(viewer, nullptr, 0, 0, 3000, 2000, SWP_NOMOVE | SWP_NOZORDER);
  RECT big{};
  GetWindowRect(viewer, &big);
  HDC screen = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(screen, LOGPIXELSX), dpi_y = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(big.right - big.left, MulDiv(tables::kDispMaxWidth, dpi_x, 1440));
  EXPECT_EQ(big.bottom - big.top, MulDiv(tables::kDispMaxHeight, dpi_y, 1440));

  SetWindowPos(viewer, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  RECT small{};
  GetWindowRect(viewer, &small);
  EXPECT_EQ(small.right - small.left, 300);
  EXPECT_EQ(small.bottom - small.top, 200);
  RECT list_after{};
  GetWindowRect(List(), &list_after);  // the list keeps its size
  EXPECT_EQ(list_after.right - list_after.left, list_before.right - list_before.left);
  EXPECT_EQ(list_after.bottom - list_after.top, list_before.bottom - list_before.top);
}

TEST_F(CtyMenu, BackStoresThePlaceAndTheNextOpeningTakesIt) {
  ShowHelp("line\r\n");
  SetWindowPos(Viewer(), nullptr, 40, 50, 400, 300, SWP_NOZORDER);
  Back();
  EXPECT_EQ(Viewer(), nullptr);
  const std::string ini = test::ReadFile(app_dir_ + names::kPositionFile);
  EXPECT_NE(ini.find("[Position_frmDisp]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Width=6000"), std::string::npos) << ini;  // 400 pixels at 96 dpi

  ShowHelp("line\r\n");
  RECT r{};
  GetWindowRect(Viewer(), &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.right - r.left, 400);
}

}  // namespace
