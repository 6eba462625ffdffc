// The DX editor's "cty.dat" menu in Tovaro.exe, chosen from outside by its
// command IDs: the conversion of the real country file and what the fetch
// then finds, the help text in the list display window with its scroll
// range, and the message when the help text is missing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/disp_form_ids.h"
#include "app/forms/frm_set_form_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "core/messages.h"
#include "core/names.h"
#include "substitute/database.h"
#include "tests/app/program_folder.h"
#include "tests/support/test_files.h"
#include "tools/drive/window_drive.h"

namespace {

namespace cq = call_qsos_form;
namespace fs = frm_set_form;

constexpr const char* kRealCountryFile = "Z:\\usr\\share\\hamradio-files\\cty.dat";

class CtyMenu : public testing::Test {
 protected:
  CtyMenu() : root_("cty_menu_process") {
    app_ = root_.path + "ソフト\\";  // ソ is 83 5C: a backslash as second byte
    test::MakeDir(app_);
    const std::string bin = drive::ProgramFolder();
    test::InstallTovaro(app_);
    test::MakeDir(app_ + "cty_dat");
    test::MakeDir(app_ + "cty_dat\\dat");
    CopyFileA((bin + "cty_dat\\Help_ctydat.txt").c_str(), HelpPath().c_str(), FALSE);
    const std::string log = root_.path + "Hamlog.hdb";
    test::WriteFile(app_ + names::kSettingsFile, "[DX_cfm]\r\nHamlog_hdb_dir=" + log + "\r\nDX_cfm_auto_flag=0\r\n");
    hamlog::LogWriter writer;
    std::string error;
    writer.open(log, &error);
    hamlog::Record r;
    r.field[1] = "VK2AAA", r.field[2] = "24/05/06", r.field[3] = "10:20J", r.field[6] = "14.025",
    r.field[7] = "CW", r.field[8] = "776A", r.field[10] = "J *";
    writer.add(r, &error);
    writer.finish(&error);
  }
  ~CtyMenu() override {
    if (main_) drive::Command(main_, tovaro_form::kMnuEnd);
    tovaro_.Ended(10000);
  }

  std::string HelpPath() const { return app_ + "cty_dat\\Help_ctydat.txt"; }

  // Tovaro started, its call-sign window opened, then the DX editor from it.
  void OpenDxEditor() {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\"", app_));
    ASSERT_TRUE(main_ = drive::WaitForTop(names::kFormWindowClass, tovaro_form::kCaption));
    drive::Command(main_, tovaro_form::kMnuCall_QSOs);
    HWND call = drive::WaitForTop(names::kFormWindowClass, cq::kCaption);
    ASSERT_TRUE(call);
    drive::Command(call, cq::kMnuSet_DX);
    ASSERT_TRUE(editor_ = drive::WaitForTop(names::kFormWindowClass, fs::kDxCaption));
  }

  HWND OpenHelp() {
    drive::Command(editor_, fs::kMnuHelp_ctydat);
    return drive::WaitForTop(names::kFormWindowClass, (HelpPath() + "    ").c_str());
  }

  test::ScratchFolder root_;
  std::string app_;
  drive::Process tovaro_;
  HWND main_ = nullptr, editor_ = nullptr;
};

TEST_F(CtyMenu, ConversionOfTheRealCountryFileFeedsTheFetch) {
  const std::string country_file = test::ReadFile(kRealCountryFile);
  if (country_file == "<missing>") GTEST_SKIP() << "hamradio-files not installed";
  test::WriteFile(app_ + "cty_dat\\dat\\cty2024.dat", country_file);
  test::WriteFile(app_ + "cty_ab.dat", "in the way");
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());

  drive::Command(editor_, fs::kMnuConv_ctydat);
  EXPECT_TRUE(drive::WaitFor([&] { return drive::ChildText(editor_, fs::kLabel1) == "変 換 完 了"; }))
      << drive::ChildText(editor_, fs::kLabel1);
  const std::string list = test::ReadFile(app_ + "cty_dat\\csv\\cty2024.csv");
  EXPECT_NE(list.find("Spratly Islands,  1S,=9M2/PG5M\r\n"), std::string::npos);
  EXPECT_FALSE(test::Exists(app_ + "cty_ab.dat"));
  EXPECT_FALSE(test::Exists(app_ + "cty_01.dat"));

  drive::SetChildText(editor_, fs::kTxtCall, "9M2/PG5M");
  drive::Click(editor_, fs::kCommand5);
  EXPECT_EQ(drive::ChildText(editor_, fs::kTxtEntity), "1S");
  EXPECT_EQ(drive::ChildText(editor_, fs::kTxtEntityName), "Spratly Islands");
}

// A copy whose list cannot be written is named in a message box, the earlier
// list stays, and the status line does not claim completion.
TEST_F(CtyMenu, AListThatCannotBeWrittenIsSaidAndTheEarlierOneStays) {
  test::WriteFile(app_ + "cty_dat\\dat\\cty2024.dat", "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2XX;");
  const std::string csv = app_ + "cty_dat\\csv\\cty2024.csv";
  test::MakeDir(app_ + "cty_dat\\csv");
  test::WriteFile(csv, "earlier\r\n");
  test::MakeDir(csv + ".tmp");  // where the new list would be written
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  drive::Command(editor_, fs::kMnuConv_ctydat);
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_TRUE(box);
  EXPECT_EQ(drive::ChildText(box, 0xFFFF), app_ + "cty_dat\\dat\\cty2024.dat を変換できませんでした。" + csv +
                                               " は以前のまま残っています。");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(drive::WaitFor([&] { return drive::ChildText(editor_, fs::kLabel1) == "変 換 失 敗"; }));
  EXPECT_EQ(test::ReadFile(csv), "earlier\r\n");
}

// With no copy in cty_dat\dat nothing was converted, and the status line
// says so instead of claiming completion, with the rule for a copy's name: a
// copy named by year and month is seen to be passed over, not missing.
TEST_F(CtyMenu, NoCopyIsSaidOnTheStatusLineWithTheRuleForTheName) {
  test::WriteFile(app_ + "cty_dat\\dat\\cty2612.dat", "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2XX;");
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  drive::Command(editor_, fs::kMnuConv_ctydat);
  const std::string said = "cty_dat\\dat に ctyN.dat（N = 1913-2500）がありません";
  EXPECT_TRUE(drive::WaitFor([&] { return drive::ChildText(editor_, fs::kLabel1) == said; }))
      << drive::ChildText(editor_, fs::kLabel1);
}

// A copy that gives no exact call (an empty file) is said in a message box
// and leaves the earlier list; the status line does not claim completion.
TEST_F(CtyMenu, ACopyWithoutExactCallsIsSaidAndTheEarlierListStays) {
  test::WriteFile(app_ + "cty_dat\\dat\\cty2024.dat", "");
  const std::string csv = app_ + "cty_dat\\csv\\cty2024.csv";
  test::MakeDir(app_ + "cty_dat\\csv");
  test::WriteFile(csv, "earlier\r\n");
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  drive::Command(editor_, fs::kMnuConv_ctydat);
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_TRUE(box);
  const std::string text = drive::ChildText(box, 0xFFFF);
  EXPECT_EQ(text.rfind(app_ + "cty_dat\\dat\\cty2024.dat から完全一致のコール", 0), 0u) << text;
  EXPECT_NE(text.find(csv + " は以前のまま残っています。"), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(drive::WaitFor([&] { return drive::ChildText(editor_, fs::kLabel1) == "変 換 失 敗"; }));
  EXPECT_EQ(test::ReadFile(csv), "earlier\r\n");
}

// A fetch that finds no entity says why on the status line, and the fields
// keep what they held: first with no exact-call list where the fetch looks,
// then with a list that does not know the call. A fetch that finds one
// clears the line.
TEST_F(CtyMenu, AFetchThatFindsNothingSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  drive::SetChildText(editor_, fs::kTxtCall, "Q1Q");
  drive::Click(editor_, fs::kCommand5);
  EXPECT_EQ(drive::ChildText(editor_, fs::kLabel1), msg::kNoExactCallLists);
  EXPECT_EQ(drive::ChildText(editor_, fs::kTxtEntity), "");

  test::MakeDir(app_ + "cty_dat\\csv");
  test::WriteFile(app_ + "cty_dat\\csv\\cty2024.csv", "Fiji,  3D2,=3D2XX\r\n");
  drive::Click(editor_, fs::kCommand5);
  EXPECT_EQ(drive::ChildText(editor_, fs::kLabel1), msg::EntityNotFound("Q1Q"));
  EXPECT_EQ(drive::ChildText(editor_, fs::kTxtEntity), "");

  drive::SetChildText(editor_, fs::kTxtCall, "3D2XX");
  drive::Click(editor_, fs::kCommand5);
  EXPECT_EQ(drive::ChildText(editor_, fs::kTxtEntity), "3D2");
  EXPECT_EQ(drive::ChildText(editor_, fs::kLabel1), "");
}

TEST_F(CtyMenu, HelpOpensInTheViewerWithAScrollRangeForItsLongestLine) {
  const std::string long_line = "長い行 " + std::string(300, '=');
  test::WriteFile(HelpPath(), "説明\r\n" + long_line + "\r\nshort\r\n");
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  HWND viewer = OpenHelp();
  ASSERT_TRUE(viewer) << "no viewer";
  HWND list = drive::Child(viewer, disp_form::kList1);
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);

  // The width as the list box measures it: its own context, the NUL counted.
  HDC dc = GetDC(list);
  SIZE size{};
  GetTextExtentPoint32A(dc, long_line.c_str(), static_cast<int>(long_line.size()) + 1, &size);
  ReleaseDC(list, dc);
  EXPECT_GT(size.cx, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), size.cx) << "the shorter last line leaves it";

  drive::Command(viewer, disp_form::kMnuBack);
  EXPECT_TRUE(drive::WaitFor([&] { return !IsWindow(viewer); }));
  EXPECT_NE(test::ReadFile(app_ + names::kPositionFile).find("[Position_frmDisp]"), std::string::npos);
}

TEST_F(CtyMenu, AMissingHelpTextIsSaid) {
  DeleteFileA(HelpPath().c_str());
  ASSERT_NO_FATAL_FAILURE(OpenDxEditor());
  drive::Command(editor_, fs::kMnuHelp_ctydat);
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_TRUE(box);
  EXPECT_EQ(drive::ChildText(box, 0xFFFF), HelpPath() + "　がありません！");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(drive::WaitFor([&] { return !IsWindow(box); }));
}

}  // namespace
