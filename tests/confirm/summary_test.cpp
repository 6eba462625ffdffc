// The summary's counts, read strictly from status files written by hand.
#include "confirm/summary.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>

#include <map>
#include <string_view>
#include <utility>

#include "confirm/summary_html.h"
#include "core/file_system.h"
#include "core/link_state.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::kAllModes;
using Cells = std::map<std::pair<int, int>, std::string>;  // (band, mode) -> cell text

// Sets the text to exactly width characters: shorter text is filled with blanks and longer text is
// cut, so Pad("601A", 6) gives "601A  ".
std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A status line with the given cells; every other cell blank.
std::string Line(const std::string& code, const std::string& prefix, const Cells& cells,
                 bool dx = true) {
  // Columns are code (6 wide), for a DX line a prefix (7 wide), and a name (28 wide). A JA line,
  // with dx false, has no prefix column at all, which is what lets the damaged-file cases put one
  // kind of line in the other file.
  std::string line = Pad(code, 6) + (dx ? "," + Pad(prefix, 7) : "") + "," + Pad("Name of " + code, 28);
  // The 90 cells follow band by band, six modes each, so cell (5, 1) is the 25th cell after the
  // name.
  for (int band = 1; band <= 15; ++band)
    for (int mode = 1; mode <= 6; ++mode) {
      auto found = cells.find({band, mode});
      // A cell not given is one blank, which counts as neither worked nor confirmed.
      line += "," + (found == cells.end() ? std::string(" ") : found->second);
    }
  return line + "\r\n";
}

// Each test gets a fresh scratch folder and empty tables. Write always writes both files, so every
// test supplies a JA file even when it checks only DX counts.
struct SummaryTest : testing::Test {
  ScratchFolder folder;
  confirm::StatusTable dx, ja;
  std::string error;
  void Write(const std::string& dx_lines, const std::string& ja_lines) {
    WriteFile(folder.path + "DX_qsos.csv", dx_lines);
    WriteFile(folder.path + "JA_qsos.csv", ja_lines);
  }
  // Because of &&, a failed DX read leaves ja unread and error holding the DX failure.
  bool Read() {
    return confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kDxList, dx, error) &&
           confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kJaList, ja, error);
  }
};

// 14 MHz is band 5, 7 MHz band 3; PSK is mode 5.
TEST_F(SummaryTest, OnlyZeroOrOneAfterTrimmingIsWorked) {
  // Band 5 counts 601A ("0", worked) and 110A ("1", worked and confirmed), giving worked 2 and
  // confirmed 1; 779A's "x" is no mark. Summary arrays are indexed band - 1, so dx[4] is band 5
  // and dx[2] band 3, and index 15 holds the all-band totals.
  Write(Line("601A", "K", {{{5, 1}, "0"}}) +
            Line("779A", "VK", {{{5, 2}, "x"}, {{3, 1}, "2"}, {{3, 2}, "-"}, {{3, 3}, "10"}}) +
            Line("110A", "HB", {{{5, 3}, "1"}}),
        Line("1001", "", {{{3, 1}, "1"}}, false));
  ASSERT_TRUE(Read()) << error;
  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  EXPECT_EQ(s.dx[4].worked, 2);
  EXPECT_EQ(s.dx[4].confirmed, 1);
  EXPECT_EQ(s.dx[2].worked, 0);  // "2", "-" and "10" are nothing
  // The all-band total is 2 as well: 779A has no cell of 0 or 1 anywhere, so it is not an entity
  // worked.
  EXPECT_EQ(s.dx[15].worked, 2);
  EXPECT_EQ(s.ja[2].worked, 1);
  EXPECT_EQ(s.ja[2].confirmed, 1);
}

TEST_F(SummaryTest, AnEntityCountsOnceInAllAsConfirmedWhenConfirmedOnAnyBand) {
  // 601A is confirmed on band 5, and on band 3 it is worked in two modes but confirmed in neither.
  Write(Line("601A", "K", {{{5, 1}, "1"}, {{3, 2}, "0"}, {{3, 1}, "0"}}),
        Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  EXPECT_EQ(s.dx[2].worked, 1);  // two modes on 7 MHz: one entity
  EXPECT_EQ(s.dx[2].confirmed, 0);
  EXPECT_EQ(s.dx[15].worked, 1);
  // In the all-band column the entity counts once, as confirmed because band 5 is, even though
  // band 3 is not.
  EXPECT_EQ(s.dx[15].confirmed, 1);
  EXPECT_EQ(s.ja[15].worked, 0);
}

TEST_F(SummaryTest, OneModeCountsOnlyItsColumn) {
  Write(Line("601A", "K", {{{5, 1}, "1"}, {{5, 5}, "0"}}) + Line("779A", "VK", {{{7, 1}, "0"}}),
        Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  // With PSK (mode 5) only that column is read. 601A's "1" in mode 1 is ignored, leaving band 5
  // worked but unconfirmed, and 779A's mode-1 cell on band 7 leaves dx[6] at zero.
  const confirm::Summary psk = confirm::Summarize(dx, ja, confirm::SummaryModeOf("PSK"));
  EXPECT_EQ(psk.dx[4].worked, 1);
  EXPECT_EQ(psk.dx[4].confirmed, 0);
  EXPECT_EQ(psk.dx[6].worked, 0);
  EXPECT_EQ(psk.dx[15].worked, 1);
  EXPECT_EQ(psk.dx[15].confirmed, 0);
  // A mode name outside the six columns gives -1; the sixth column is SSTV.
  EXPECT_EQ(confirm::SummaryModeOf("FT8"), -1);
  EXPECT_EQ(confirm::SummaryModeOf("SSTV"), 6);
}

TEST_F(SummaryTest, CsvNamesTheBandsAsTheGridDoes) {
  // 601A is worked on band 1 ("0") and confirmed on band 15 ("1"), so the first band row shows 1,0
  // and the last 1,1.
  Write(Line("601A", "K", {{{1, 1}, "0"}, {{15, 6}, "1"}}), Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const std::vector<std::string> csv = confirm::SummaryCsvLines(confirm::Summarize(dx, ja, kAllModes));
  // A header, fifteen band rows and the all row make 17 lines. Each row is named by the grid's
  // label, such as 1.9 for band 1 and 5600 for band 15.
  ASSERT_EQ(csv.size(), 17u);
  EXPECT_EQ(csv[0], "band,dx_worked,dx_confirmed,ja_worked,ja_confirmed");
  EXPECT_EQ(csv[1], "1.9,1,0,0,0");
  EXPECT_EQ(csv[3], "7,0,0,0,0");
  EXPECT_EQ(csv[15], "5600,1,1,0,0");
  EXPECT_EQ(csv[16], "all,1,1,0,0");
}

// Each failure is checked only for naming the right file, not for its wording.
TEST_F(SummaryTest, MissingOrDamagedFilesAreRefusedWithTheirName) {
  const std::string good_dx = Line("601A", "K", {});
  const std::string good_ja = Line("1001", "", {}, false);
  const struct {
    const char* what;
    std::string dx, ja;
    const char* file;
  } cases[] = {
      {"a DX line cut short", good_dx + good_dx.substr(0, 100) + "\r\n", good_ja, "DX_qsos.csv"},
      {"a JA line in the DX file", good_ja, good_ja, "DX_qsos.csv"},
      {"a DX line in the JA file", good_dx, good_dx, "JA_qsos.csv"},
      {"an empty JA file", good_dx, "", "JA_qsos.csv"},
  };
  // The first case keeps a whole DX line before the cut one, so the damaged line is the second. A
  // JA line in the DX file lacks the prefix column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.dx, c.ja);
    // error is cleared first, so the file name found can only come from this case's read.
    error.clear();
    EXPECT_FALSE(Read());
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
  }
  // The last case left a good DX file, so once the JA file is removed only the missing JA file can
  // fail the read.
  core::PlatformFileSystem().RemoveFile(folder.path + "JA_qsos.csv");
  EXPECT_FALSE(Read());
  EXPECT_NE(error.find("JA_qsos.csv"), std::string::npos) << error;
}

TEST_F(SummaryTest, NeededOnTheBandAreTheRowsNotWorkedInAnyMode) {
  // On band 5, 601A is worked in mode 6 and so is not needed, while 779A (worked only on band 3)
  // and 110A (worked nowhere) are both needed. A DX entity is listed by its prefix, or by its code
  // when the prefix is blank, as 110A shows; JA areas are listed by code.
  Write(Line("601A", "K", {{{5, 6}, "0"}}) + Line("779A", "VK", {{{3, 1}, "1"}}) +
            Line("110A", "", {}),
        Line("1001", "", {{{5, 1}, "1"}}, false) + Line("1002", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  EXPECT_EQ(confirm::NeededOnBand(confirm::kDxList, dx, 5), (std::vector<std::string>{"VK", "110A"}));
  EXPECT_EQ(confirm::NeededOnBand(confirm::kJaList, ja, 5), (std::vector<std::string>{"1002"}));

  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  const std::vector<std::string> with_band = confirm::SummaryReport(s, 5, dx, ja);
  // Seventeen summary lines come first, then four for the needed list. The heading at index 18
  // names the band by its grid label 14, and each list line gives its count in parentheses.
  EXPECT_EQ(with_band.size(), 17u + 4u);
  EXPECT_EQ(with_band[18], "needed on this band (14):");
  EXPECT_EQ(with_band[19], "DX (2): VK 110A");
  EXPECT_EQ(with_band[20], "JA (1): 1002");
  // Band 0 is no band: the report stops after the summary.
  EXPECT_EQ(confirm::SummaryReport(s, 0, dx, ja).size(), 17u);
}

// The grid's last band is a band like the others: an entry on it is the
// current band, and its needed list is shown.
TEST_F(SummaryTest, TheHighestBandShowsItsNeededList) {
  // Only 779A, worked on band 14 alone, is needed on band 15, since 601A is worked there; 1001 was
  // never worked.
  Write(Line("601A", "K", {{{15, 1}, "0"}}) + Line("779A", "VK", {{{14, 1}, "1"}}),
        Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  hostlink::Entry entry;
  entry.call = "JA1ABC";
  entry.band_mhz = "5760";
  // A frequency of 5760 MHz falls on grid band 15, whose label in the heading is 5600.
  ASSERT_EQ(confirm::CurrentGridBand(entry), 15);
  const std::vector<std::string> report =
      confirm::SummaryReport(confirm::Summarize(dx, ja, kAllModes), 15, dx, ja);
  ASSERT_EQ(report.size(), 17u + 4u);
  EXPECT_EQ(report[18], "needed on this band (5600):");
  EXPECT_EQ(report[19], "DX (1): VK");
  EXPECT_EQ(report[20], "JA (1): 1001");
}

// A needed list fills its lines to the width: a line of exactly the width
// stays one line, one character more wraps.
TEST_F(SummaryTest, ANeededLineOfExactlyTheWidthStaysOneLine) {
  // The width includes the list's own heading: "DX (12):" is 8 characters, and each name adds one
  // blank and its text.
  constexpr std::size_t kWidth = 96;
  for (const bool one_more : {false, true}) {
    SCOPED_TRACE(one_more ? "one more" : "exactly");
    // "DX (12):" and twelve names of 7 and 3 characters, each after a blank:
    // 8 + 10 * 8 + 2 * 4 = 96.
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += Line("60" + std::to_string(i) + "A", "PFX000" + std::to_string(i), {});
    // The twelfth name decides. BB2 ends the line at 96, but BB22 would make 97, so it moves to a
    // continuation line indented four blanks and the first line ends at 92.
    lines += Line("701A", "BB1", {}) + Line("702A", one_more ? "BB22" : "BB2", {});
    // The JA area is worked on band 5, so its list is empty and prints as "JA (0):".
    Write(lines, Line("1001", "", {{{5, 1}, "1"}}, false));
    ASSERT_TRUE(Read()) << error;
    const std::vector<std::string> report =
        confirm::SummaryReport(confirm::Summarize(dx, ja, kAllModes), 5, dx, ja);
    ASSERT_GE(report.size(), 21u);
    EXPECT_EQ(report[19].rfind("DX (12): PFX0000 ", 0), 0u) << report[19];
    if (!one_more) {
      EXPECT_EQ(report[19].size(), kWidth);
      EXPECT_EQ(report[20], "JA (0):");
    } else {
      EXPECT_EQ(report[19].size(), kWidth - 4);
      EXPECT_EQ(report[20], "    BB22");
    }
  }
}

// A status file of exactly its table's rows is read; one row more is refused.
TEST_F(SummaryTest, AFileOfExactlyItsCapacityIsRead) {
  const std::string dx_row = Line("601A", "K", {{{5, 1}, "1"}});
  const std::string ja_row = Line("1001", "", {{{5, 1}, "0"}}, false);
  for (const bool one_more : {false, true}) {
    SCOPED_TRACE(one_more ? "one row more" : "exactly");
    std::string dx_lines, ja_lines;
    // Adding the bool one_more adds 0 or 1 rows, so the first pass writes exactly each table's
    // capacity and the second one row beyond it. Every row repeats the same code.
    for (std::size_t i = 0; i < confirm::kDxList.capacity + one_more; ++i) dx_lines += dx_row;
    for (std::size_t i = 0; i < confirm::kJaList.capacity + one_more; ++i) ja_lines += ja_row;
    Write(dx_lines, ja_lines);
    error.clear();
    EXPECT_EQ(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kDxList, dx, error), !one_more) << error;
    EXPECT_EQ(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kJaList, ja, error), !one_more) << error;
    if (one_more) {
      // Both reads fail in the second pass; the message checked is the JA file's limit, which the
      // later read left in error.
      EXPECT_NE(error.find("more than 2500 lines"), std::string::npos) << error;
      continue;
    }
    // The DX capacity is 400 rows and the JA capacity 2500.
    EXPECT_EQ(dx.rows.size(), 400u);
    EXPECT_EQ(ja.rows.size(), 2500u);
    // Identical JA rows each count as an area, so all 2500 are worked on band 5.
    EXPECT_EQ(confirm::Summarize(dx, ja, kAllModes).ja[4].worked, 2500);
  }
}

#if !defined(_WIN32)
// A status file that cannot be read to its end is an error of its own, not
// a file read as far as it went.
TEST_F(SummaryTest, AFileThatCannotBeReadIsAnError) {
  // Good files are written first, then each case replaces the DX file with something that exists
  // but cannot be read. The read must fail with exactly the path followed by ": cannot be read",
  // not with a parse or missing-file message.
  Write(Line("601A", "K", {}), Line("1001", "", {}, false));
  const std::string dx_file = folder.path + "DX_qsos.csv";
  const struct {
    const char* what;
    std::function<bool()> place;
  } cases[] = {
      {"a folder", [&] { return test::MakeDir(dx_file); }},
      // Reading there fails with an I/O error at the first byte.
      {"a file whose reading fails", [&] { return symlink("/proc/self/mem", dx_file.c_str()) == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all clears what the previous case placed, a folder or a link, before the next is
    // made.
    std::filesystem::remove_all(dx_file);
    ASSERT_TRUE(c.place());
    error.clear();
    EXPECT_FALSE(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kDxList, dx, error));
    EXPECT_EQ(error, dx_file + ": cannot be read");
  }
}
#endif

// The page's texts come from the masters: every character HTML gives a
// meaning is written as its reference, in names and in DX prefixes alike.
TEST_F(SummaryTest, ThePageEscapesNamesAndPrefixes) {
  // The prefix <P&> holds three characters HTML reserves. The name is replaced by a text of the
  // same 12 characters, so the line keeps its column widths.
  std::string dx_line = Line("601A", "<P&>", {});
  dx_line.replace(dx_line.find("Name of 601A"), 12, "A<b>&\"'zzzzz");
  Write(dx_line, Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const std::string page =
      confirm::SummaryHtml(dx, ja, kAllModes, [](std::string_view text) { return std::string(text); });
  // Both cells end right after their text, so the blanks the fixed-width columns added are
  // trimmed.
  EXPECT_NE(page.find("<td>A&lt;b&gt;&amp;&quot;&#39;zzzzz</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>&lt;P&amp;&gt;</td>"), std::string::npos);
  // No raw markup from the data may appear anywhere on the page.
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_EQ(page.find("<P&"), std::string::npos);
}

}  // namespace
}  // namespace confirm_test
