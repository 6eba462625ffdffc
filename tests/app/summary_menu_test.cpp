// The operator's own mode texts and the "集計" menu item, with Tovaro.exe and
// the substitute logbook as processes: an FT8 log counted under PSK, an FT8
// entry highlighted, a refused text, a status rebuilt when the texts
// change, and the summary in the list display window.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/forms/disp_form_ids.h"
#include "core/file_system.h"
#include "tables/disp_view.h"
#include "tests/app/tovaro_link_fixture.h"

namespace {

using namespace tovaro_form;
using test::kAustralia;
using test::WaitFor;

constexpr int kPsk = 5;
constexpr COLORREF kHighlightYellow = RGB(255, 255, 0);

class OperatorModes : public test::MainWindowLink {
 protected:
  void WriteIni(const std::string& mode_groups) {
    test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ +
                                             "\r\nDX_cfm_auto_flag=0\r\n" + mode_groups);
  }
  // Australia worked in FT8 on 14 MHz, besides CW confirmed there.
  void WriteFt8Log() {
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK2AAA", "14.025", "CW", "J *"), &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK3BBB", "14.074", "FT8", "J  "), &error)) << error;
    ASSERT_TRUE(writer.finish(&error)) << error;
  }
  // Replaces the [Mode_groups] section (the file's last) and keeps the rest,
  // the recorded stamps included.
  void SetModeGroups(const std::string& section) {
    std::string ini = test::ReadFile(app_ + "Tovaro.ini");
    ini = ini.substr(0, ini.find("[Mode_groups]"));
    test::WriteFile(app_ + "Tovaro.ini", ini + section);
  }
  void RecordDatabaseStamp() {
    const std::string key = "hamlog_hdb_dir_FileDateTime_QSO=";
    std::string ini = test::ReadFile(app_ + "Tovaro.ini");
    const std::size_t at = ini.find(key);
    ASSERT_NE(at, std::string::npos) << ini;
    ini.replace(at, ini.find("\r\n", at) - at, key + core::PlatformFileSystem().FileStamp(log_));
    test::WriteFile(app_ + "Tovaro.ini", ini);
  }
  std::string Ft8Cell() { return StatusCell("DX_qsos.csv", kAustralia, 3, vocab::BandIndexOf(14), kPsk); }
  void CloseTovaro() {
    PostMessageA(main_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(tovaro_.Ended(10000));
    tovaro_ = {};
  }

  std::string SummaryFile() const { return app_ + names::kSummaryFile; }
  HWND Viewer() const {
    return FindWindowA(names::kFormWindowClass, tables::DispCaption(SummaryFile()).c_str());
  }
  // Read as UTF-16: Wine hands another process's list-box text over unconverted.
  std::vector<std::string> ViewerLines() const {
    HWND list = GetDlgItem(Viewer(), disp_form::kList1);
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t wide[1024] = L"";
      SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
      char text[2048] = "";
      WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
      items.push_back(text);
    }
    return items;
  }
  std::vector<std::string> ShowSummary() {
    PostMessageA(main_, WM_COMMAND, kMnuSummary, 0);
    EXPECT_TRUE(WaitFor([&] { return Viewer() != nullptr && IsWindowVisible(Viewer()); }));
    std::vector<std::string> lines = ViewerLines();
    PostMessageA(Viewer(), WM_COMMAND, disp_form::kMnuBack, 0);
    EXPECT_TRUE(WaitFor([&] { return Viewer() == nullptr; }));
    return lines;
  }
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST_F(OperatorModes, Ft8CountsUnderPskInTheBuildTheHighlightAndTheSummary) {
  WriteIni("[Mode_groups]\r\nPSK=FT8,FT4\r\n");
  WriteFt8Log();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  EXPECT_EQ(Ft8Cell(), "0");
  EXPECT_NE(test::ReadFile(app_ + "Tovaro.ini").find("Mode_groups_built=PSK=FT4,FT8"), std::string::npos);

  // Without an entry: the table alone.
  std::vector<std::string> lines = ShowSummary();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(Words(lines[5]), (std::vector<std::string>{"14", "1", "1", "0", "0"}));

  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  TypeEntry("VK4CCC", "21.074", "FT8", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return test::TextOf(main_, kLblCode) == kAustralia; }));
  ASSERT_TRUE(WaitFor([&] { return Cell(kGridCellBack, 0, kPsk) == kHighlightYellow; }));
  EXPECT_NE(CellText(0, 0), "Mode NG");
  // The FT8 contact of the log is in the PSK column of 14 MHz.
  EXPECT_EQ(Cell(kGridCellFore, vocab::BandIndexOf(14), kPsk), RGB(0, 0, 255));

  // With the entry on 21 MHz: what is still needed there.
  lines = ShowSummary();
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[18], "needed on this band (21):");
  EXPECT_EQ(lines[19].rfind("DX (", 0), 0u);
  std::string dx_needed;
  for (std::size_t i = 19; i < lines.size() && lines[i].rfind("JA (", 0) != 0; ++i) dx_needed += lines[i] + " ";
  EXPECT_NE(dx_needed.find(" VK "), std::string::npos) << "Australia is not worked on 21 MHz";
  EXPECT_NE(dx_needed.find(" JA "), std::string::npos);
}

// A text in two groups is named and counts in neither.
TEST_F(OperatorModes, ATextInTwoGroupsIsNamedAndCountsInNeither) {
  WriteIni("[Mode_groups]\r\nPSK=FT8\r\nRTTY=FT8\r\n");
  WriteFt8Log();
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindWindowA("#32770", "Tovaro")) != nullptr; }));
  const std::string text = test::TextOf(box, 0xFFFF);
  EXPECT_NE(text.find("「FT8」"), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  EXPECT_EQ(Ft8Cell(), " ");
  EXPECT_EQ(test::ReadFile(app_ + "Tovaro.ini").find("Mode_groups_built"), std::string::npos);
}

// One bad text costs only itself: FT4, in two groups, is named with both;
// FT8 still counts under PSK and the build records what it counted with.
TEST_F(OperatorModes, ABadTextIsNamedAndTheRestOfTheSectionCounts) {
  WriteIni("[Mode_groups]\r\nPSK=FT8,FT4\r\nRTTY=FT4\r\n");
  WriteFt8Log();
  ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindWindowA("#32770", "Tovaro")) != nullptr; }));
  const std::string text = test::TextOf(box, 0xFFFF);
  EXPECT_NE(text.find("「FT4」が PSK と RTTY"), std::string::npos) << text;
  EXPECT_EQ(text.find("「FT8」"), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  EXPECT_EQ(Ft8Cell(), "0");
  EXPECT_NE(test::ReadFile(app_ + "Tovaro.ini").find("Mode_groups_built=PSK=FT8\r\n"), std::string::npos);
}

TEST_F(OperatorModes, StatusBuiltWithOtherTextsIsRebuiltAtTheNextStart) {
  WriteIni("");
  WriteFt8Log();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  EXPECT_EQ(Ft8Cell(), " ");
  ASSERT_NO_FATAL_FAILURE(CloseTovaro());

  // The database is unchanged (its stamp recorded, as a build records it):
  // only the texts call for the rebuild.
  RecordDatabaseStamp();
  SetModeGroups("[Mode_groups]\r\nPSK=FT8\r\n");
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  EXPECT_EQ(Ft8Cell(), "0");
  ASSERT_NO_FATAL_FAILURE(CloseTovaro());

  SetModeGroups("");
  RecordDatabaseStamp();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  EXPECT_EQ(Ft8Cell(), " ");
}

}  // namespace
