// The operator's own mode texts and the "集計" menu item, with Tovaro.exe and
// the substitute logbook as processes: an FT8 log counted under PSK, an FT8
// entry highlighted, a refused text, a status rebuilt when the texts
// change, and the summary window: its counts, what is still needed on the
// band of the entry, the calls to chase in the mode chosen, and the export.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/forms/contacts_form_ids.h"
#include "app/forms/summary_form_ids.h"
#include "confirm/summary.h"
#include "core/file_system.h"
#include "core/messages.h"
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

  HWND Summary() const { return FindWindowA(summary_form::kWindowClass, summary_form::kCaption); }
  // Read as UTF-16: Wine hands another process's list-box text over unconverted.
  std::vector<std::string> ListLines(int id) const {
    HWND list = GetDlgItem(Summary(), id);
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
  // The counts by band, as the window shows them after "集計".
  std::vector<std::string> ShowSummary() {
    PostMessageA(main_, WM_COMMAND, kMnuSummary, 0);
    EXPECT_TRUE(WaitFor([&] { return Summary() != nullptr && IsWindowVisible(Summary()); }));
    return ListLines(summary_form::kLstCounts);
  }
  int Chosen(int combo) const {
    return static_cast<int>(SendMessageA(GetDlgItem(Summary(), combo), CB_GETCURSEL, 0, 0));
  }
  // Chooses item `index` of a combo as the operator would; sent, so the
  // lists are made again when it returns.
  void Choose(int combo, int index) {
    HWND box = GetDlgItem(Summary(), combo);
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(Summary(), WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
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

  // Without an entry: the counts on every band, and every band chosen.
  std::vector<std::string> lines = ShowSummary();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(Words(lines[4]), (std::vector<std::string>{"14", "1", "1", "0", "0"}));
  EXPECT_EQ(Chosen(summary_form::kCboBand), confirm::kAllBands);

  ASSERT_NO_FATAL_FAILURE(StartLogbook());
  ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  TypeEntry("VK4CCC", "21.074", "FT8", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return test::TextOf(main_, kLblCode) == kAustralia; }));
  ASSERT_TRUE(WaitFor([&] { return Cell(kGridCellBack, 0, kPsk) == kHighlightYellow; }));
  EXPECT_NE(CellText(0, 0), "Mode NG");
  // The FT8 contact of the log is in the PSK column of 14 MHz.
  EXPECT_EQ(Cell(kGridCellFore, vocab::BandIndexOf(14), kPsk), RGB(0, 0, 255));

  // With the entry on 21 MHz, the window open: what is still needed there.
  ShowSummary();
  ASSERT_TRUE(WaitFor([&] { return Chosen(summary_form::kCboBand) == vocab::BandIndexOf(21); }));
  std::vector<std::string> codes;
  for (const std::string& line : ListLines(summary_form::kLstNew)) codes.push_back(Words(line).at(1));
  EXPECT_NE(std::find(codes.begin(), codes.end(), kAustralia), codes.end()) << "Australia is not worked on 21 MHz";
  EXPECT_NE(std::find(codes.begin(), codes.end(), "500A"), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), "10"), codes.end()) << "nor Tokyo";
}

// On 14 MHz Australia is confirmed in CW and worked in FT8 (PSK) with two
// calls, one of them twice; Tokyo worked in SSB. The mode chosen decides
// what is to confirm, with whose calls, and the export writes what is shown.
TEST_F(OperatorModes, TheSummaryWindowListsTheCallsToChaseInTheModeChosenAndExportsThem) {
  WriteIni("[Mode_groups]\r\nPSK=FT8\r\n");
  hamlog::LogWriter writer;
  std::string error;
  ASSERT_TRUE(writer.open(log_, &error)) << error;
  for (const hamlog::Record& qso :
       {test::Qso("VK2AAA", "14.025", "CW", "J *"), test::Qso("VK3BBB", "14.074", "FT8", "J  "),
        test::Qso("VK4CCC", "14.076", "FT8", "J  "), test::Qso("VK3BBB", "14.075", "FT8", "J  "),
        test::Qso("JA1XYZ", "14.200", "SSB", "J  ", "10")}) {
    ASSERT_TRUE(writer.add(qso, &error)) << error;
  }
  ASSERT_TRUE(writer.finish(&error)) << error;
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  ShowSummary();
  Choose(summary_form::kCboBand, vocab::BandIndexOf(14));

  using Lines = std::vector<std::string>;
  const auto to_confirm = [&] { return ListLines(summary_form::kLstToConfirm); };
  const auto words = [&](const Lines& lines) {
    std::vector<Lines> all;
    for (const std::string& line : lines) all.push_back(Words(line));
    return all;
  };
  // Every mode: Australia is confirmed; Japan and Tokyo are worked in SSB.
  EXPECT_EQ(words(to_confirm()), (std::vector<Lines>{{"DX", "500A", "JA", "Japan", "JA1XYZ"},
                                                   {"JA", "10", "東京都", "JA1XYZ"}}));
  EXPECT_EQ(test::TextOf(Summary(), summary_form::kLblToConfirm), msg::ToConfirmHeading(2));
  EXPECT_EQ(Words(test::TextOf(Summary(), summary_form::kLblToConfirmHeadings)),
            (Lines{"種別", "コード", "プリフィックス", "名称", "交信した局"}));

  Choose(summary_form::kCboMode, 5);  // PSK
  EXPECT_EQ(words(to_confirm()), (std::vector<Lines>{{"DX", "776A", "VK", "Australia", "VK3BBB", "VK4CCC"}}));
  // Counted in PSK only: Australia worked, not confirmed, on 14 MHz.
  EXPECT_EQ(Words(ListLines(summary_form::kLstCounts).at(4)), (Lines{"14", "1", "0", "0", "0"}));

  // A double-click on the line lists the contacts behind it.
  HWND line_list = GetDlgItem(Summary(), summary_form::kLstToConfirm);
  SendMessageA(line_list, LB_SETCURSEL, 0, 0);
  SendMessageA(Summary(), WM_COMMAND, MAKEWPARAM(summary_form::kLstToConfirm, LBN_DBLCLK),
               reinterpret_cast<LPARAM>(line_list));
  HWND contacts = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    return (contacts = drive::FindTopStartingWith(contacts_form::kWindowClass, contacts_form::kCaptionStart)) != nullptr;
  }));
  EXPECT_EQ(drive::Text(contacts), msg::ContactsCaption("776A Australia", "14 MHz", "PSK"));
  EXPECT_TRUE(WaitFor([&] { return test::TextOf(contacts, contacts_form::kLblCount) == msg::ContactsCounted(3, 3, 0); }))
      << test::TextOf(contacts, contacts_form::kLblCount);

  ASSERT_TRUE(drive::Click(Summary(), summary_form::kCmdExport));
  const std::string status = test::TextOf(Summary(), summary_form::kLblStatus);
  EXPECT_NE(status.find(msg::NeededWritten(names::kNeededFile)), std::string::npos) << status;
  const std::string csv = test::ReadFile(app_ + names::kNeededFile);
  EXPECT_EQ(csv.rfind("kind,code,prefix,name,need,band,mode,calls\r\n", 0), 0u) << csv;
  EXPECT_NE(csv.find("\r\nDX,500A,JA,Japan,new,14,PSK,\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\nDX,776A,VK,Australia,unconfirmed,14,PSK,VK3BBB VK4CCC\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\nJA,10,,東京都,new,14,PSK,\r\n"), std::string::npos) << csv;

  Choose(summary_form::kCboMode, 1);  // CW: Australia confirmed, in neither list
  EXPECT_EQ(to_confirm(), Lines{});
  for (const std::string& line : ListLines(summary_form::kLstNew)) EXPECT_NE(Words(line).at(1), kAustralia);
}

// Brought forward while open, the window keeps the mode group the operator
// chose, its counts too; closed and opened again, it starts on every mode.
TEST_F(OperatorModes, TheSummaryWindowKeepsItsModeWhileOpenAndStartsOnEveryModeAnew) {
  WriteIni("[Mode_groups]\r\nPSK=FT8\r\n");
  WriteFt8Log();
  ASSERT_NO_FATAL_FAILURE(StartTovaro());
  using Words14 = std::vector<std::string>;
  const Words14 every_mode{"14", "1", "1", "0", "0"}, psk_only{"14", "1", "0", "0", "0"};
  ASSERT_EQ(Words(ShowSummary().at(4)), every_mode);
  Choose(summary_form::kCboMode, kPsk);

  EXPECT_EQ(Words(ShowSummary().at(4)), psk_only);
  EXPECT_EQ(Chosen(summary_form::kCboMode), kPsk);

  PostMessageA(Summary(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return Summary() == nullptr; }));
  EXPECT_EQ(Words(ShowSummary().at(4)), every_mode);
  EXPECT_EQ(Chosen(summary_form::kCboMode), confirm::kAllModes);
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
