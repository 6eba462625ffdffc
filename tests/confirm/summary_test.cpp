// The summary's counts, read strictly from status files written by hand.
#include "confirm/summary.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/file_system.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::kAllModes;
using Cells = std::map<std::pair<int, int>, std::string>;  // (band, mode) -> cell text

std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A status line with the given cells; every other cell blank.
std::string Line(const std::string& code, const std::string& prefix, const Cells& cells,
                 bool dx = true) {
  std::string line = Pad(code, 6) + (dx ? "," + Pad(prefix, 7) : "") + "," + Pad("Name of " + code, 28);
  for (int band = 1; band <= 15; ++band)
    for (int mode = 1; mode <= 6; ++mode) {
      auto found = cells.find({band, mode});
      line += "," + (found == cells.end() ? std::string(" ") : found->second);
    }
  return line + "\r\n";
}

struct SummaryTest : testing::Test {
  ScratchFolder folder;
  confirm::StatusTable dx, ja;
  std::string error;
  void Write(const std::string& dx_lines, const std::string& ja_lines) {
    WriteFile(folder.path + "DX_qsos.csv", dx_lines);
    WriteFile(folder.path + "JA_qsos.csv", ja_lines);
  }
  bool Read() {
    return confirm::ReadStatusForSummary(folder.path, confirm::kDxList, dx, error) &&
           confirm::ReadStatusForSummary(folder.path, confirm::kJaList, ja, error);
  }
};

// 14 MHz is band 5, 7 MHz band 3; PSK is mode 5.
TEST_F(SummaryTest, OnlyZeroOrOneAfterTrimmingIsWorked) {
  Write(Line("601A", "K", {{{5, 1}, "0"}}) +
            Line("779A", "VK", {{{5, 2}, "x"}, {{3, 1}, "2"}, {{3, 2}, "-"}, {{3, 3}, "10"}}) +
            Line("110A", "HB", {{{5, 3}, "1"}}),
        Line("1001", "", {{{3, 1}, "1"}}, false));
  ASSERT_TRUE(Read()) << error;
  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  EXPECT_EQ(s.dx[4].worked, 2);
  EXPECT_EQ(s.dx[4].confirmed, 1);
  EXPECT_EQ(s.dx[2].worked, 0);  // "2", "-" and "10" are nothing
  EXPECT_EQ(s.dx[15].worked, 2);
  EXPECT_EQ(s.ja[2].worked, 1);
  EXPECT_EQ(s.ja[2].confirmed, 1);
}

TEST_F(SummaryTest, AnEntityCountsOnceInAllAsConfirmedWhenConfirmedOnAnyBand) {
  Write(Line("601A", "K", {{{5, 1}, "1"}, {{3, 2}, "0"}, {{3, 1}, "0"}}),
        Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  EXPECT_EQ(s.dx[2].worked, 1);  // two modes on 7 MHz: one entity
  EXPECT_EQ(s.dx[2].confirmed, 0);
  EXPECT_EQ(s.dx[15].worked, 1);
  EXPECT_EQ(s.dx[15].confirmed, 1);
  EXPECT_EQ(s.ja[15].worked, 0);
}

TEST_F(SummaryTest, OneModeCountsOnlyItsColumn) {
  Write(Line("601A", "K", {{{5, 1}, "1"}, {{5, 5}, "0"}}) + Line("779A", "VK", {{{7, 1}, "0"}}),
        Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const confirm::Summary psk = confirm::Summarize(dx, ja, confirm::SummaryModeOf("PSK"));
  EXPECT_EQ(psk.dx[4].worked, 1);
  EXPECT_EQ(psk.dx[4].confirmed, 0);
  EXPECT_EQ(psk.dx[6].worked, 0);
  EXPECT_EQ(psk.dx[15].worked, 1);
  EXPECT_EQ(psk.dx[15].confirmed, 0);
  EXPECT_EQ(confirm::SummaryModeOf("FT8"), -1);
  EXPECT_EQ(confirm::SummaryModeOf("SSTV"), 6);
}

TEST_F(SummaryTest, CsvNamesTheBandsAsTheGridDoes) {
  Write(Line("601A", "K", {{{1, 1}, "0"}, {{15, 6}, "1"}}), Line("1001", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  const std::vector<std::string> csv = confirm::SummaryCsvLines(confirm::Summarize(dx, ja, kAllModes));
  ASSERT_EQ(csv.size(), 17u);
  EXPECT_EQ(csv[0], "band,dx_worked,dx_confirmed,ja_worked,ja_confirmed");
  EXPECT_EQ(csv[1], "1.9,1,0,0,0");
  EXPECT_EQ(csv[3], "7,0,0,0,0");
  EXPECT_EQ(csv[15], "5600,1,1,0,0");
  EXPECT_EQ(csv[16], "all,1,1,0,0");
}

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.dx, c.ja);
    error.clear();
    EXPECT_FALSE(Read());
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
  }
  core::PlatformFileSystem().RemoveFile(folder.path + "JA_qsos.csv");
  EXPECT_FALSE(Read());
  EXPECT_NE(error.find("JA_qsos.csv"), std::string::npos) << error;
}

TEST_F(SummaryTest, NeededOnTheBandAreTheRowsNotWorkedInAnyMode) {
  Write(Line("601A", "K", {{{5, 6}, "0"}}) + Line("779A", "VK", {{{3, 1}, "1"}}) +
            Line("110A", "", {}),
        Line("1001", "", {{{5, 1}, "1"}}, false) + Line("1002", "", {}, false));
  ASSERT_TRUE(Read()) << error;
  EXPECT_EQ(confirm::NeededOnBand(confirm::kDxList, dx, 5), (std::vector<std::string>{"VK", "110A"}));
  EXPECT_EQ(confirm::NeededOnBand(confirm::kJaList, ja, 5), (std::vector<std::string>{"1002"}));

  const confirm::Summary s = confirm::Summarize(dx, ja, kAllModes);
  const std::vector<std::string> with_band = confirm::SummaryReport(s, 5, dx, ja);
  EXPECT_EQ(with_band.size(), 17u + 4u);
  EXPECT_EQ(with_band[18], "needed on this band (14):");
  EXPECT_EQ(with_band[19], "DX (2): VK 110A");
  EXPECT_EQ(with_band[20], "JA (1): 1002");
  EXPECT_EQ(confirm::SummaryReport(s, 0, dx, ja).size(), 17u);
}

}  // namespace
}  // namespace confirm_test
