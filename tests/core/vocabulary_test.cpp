/*
 * Tests the helpers that turn record texts into report codes. A number is read from text by
 * NumericValue, or by FullValue or IntegerPart before BandIndexOf and BandCode place it in a band.
 * Mode texts go through ModeIndexOf to a group code and name. Entity codes are sorted by IsDxCode.
 * QSL marks are read into a left-out, confirmed or worked state by IsConfirmed, IsMarkCaught and
 * ReadQslMarks. Both the random decimal test and the mark table test compare exactly, so a one-bit
 * or one-state difference fails.
 */
#include "core/vocabulary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "core/mode_groups.h"
#include "tests/support/qsl_mark_cases.h"
#include "text/sjis.h"

using namespace vocab;

TEST(NumericValue, ReadsTheLongestLeadingNumber) {
  struct Case { const char* text; double value; };
  // Blanks, tabs and line ends inside the digits are skipped ("1 4 . 0 2" gives 14.02, "1\n0"
  // gives 10). A second point ends the number ("1.2.3" gives 1.2). Text with no digits gives 0.
  const Case cases[] = {
      {"", 0},          {"abc", 0},       {"7.025", 7.025},  {" 1 4 . 0 2", 14.02},
      {"\t-3.5x", -3.5}, {"+2", 2},       {"1.2.3", 1.2},    {"12abc", 12},
      {".5", 0.5},      {"-", 0},         {"1\n0", 10},      {"500A", 500},
      // A sign counts only before the digits: after them it ends the number.
      {"14.025-", 14.025}, {"7+1", 7},      {"-3-", -3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

// A plain decimal reads as exactly the double strtod gives, whether it takes
// the short path (up to 15 significant digits) or the long one.
TEST(NumericValue, PlainDecimalsReadExactlyAsStrtod) {
  // The fixed seed draws the same 20000 texts on every run, so a failing text can be reproduced.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text = i % 3 == 0 ? "-" : "";
    // From 1 to 26 digits, so texts fall on both sides of the 15-digit short path.
    const int length = 1 + static_cast<int>(random() % 26);
    // A point equal to length is never reached by the loop below, so no point is written: with
    // length 3, point 3 gives "123" and point 0 gives ".123".
    const int point = static_cast<int>(random() % (length + 1));
    for (int d = 0; d < length; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // EXPECT_EQ demands the identical double, unlike the EXPECT_DOUBLE_EQ tolerance in the test
    // above.
    EXPECT_EQ(NumericValue(text), std::strtod(text.c_str(), nullptr)) << text;
  }
  // Texts next to a rounding boundary, with long runs of leading zeros, or with more digits than a
  // 64-bit integer holds.
  for (const char* text : {"0.1", "14.07", "1.9999999999999999", "2.0000000000000001", "10500.999999999999",
                           "000000000000000000007.025", "0.0000000000000000000000001", "123456789012345678901234"})
    EXPECT_EQ(NumericValue(text), std::strtod(text, nullptr)) << text;
}

// The whole trimmed text read as a number, plain decimals (which the export
// and the scan of a call read by a quicker way) and every other text alike,
// to the last bit: a decimal of 16 digits such as 9836.227756794939 divided
// once from its digits would end one unit of the last place off.
TEST(Band, FullValueIsTheNumberReadingOfTheTrimmedText) {
  // Blank-only, a lone point, trailing units, a comma, a tab, and 18446744073709551617 (2^64 + 1),
  // which no unsigned 64-bit integer holds.
  const char* const texts[] = {"14.025", " 14.025 ", "7", "5.", ".5", ".", "", "   ", "1.2.3", "+7", "-7.0",
                               "7MHz", "7 .0", "7,025", "\t7.0", "000000000000000000007.025",
                               "999999999999999", "0.000000000000001", "9836.227756794939",
                               "98362277567949.39", "12345678901234567890123", "18446744073709551617"};
  for (const char* text : texts)
    EXPECT_EQ(FullValue(text), NumericValue(sjis::TrimBlanks(text))) << "[" << text << "]";
}

// Band ranges include both ends, and a fractional frequency can fall outside a band its integer
// part is in. For example, 30.5 finds no band (99) while 30 is in band 09, and 5851.5 finds none
// while 5851 is in band 15.
TEST(Band, InclusiveRangesByFullValueAndIntegerPart) {
  struct Case { const char* frequency; const char* by_full; const char* by_integer; };
  const Case cases[] = {
      {"7.025", "03", "03"},  {"29.7", "09", "09"},  {"30.5", "99", "09"},
      {"10.1", "04", "04"},   {"10000", "16", "16"}, {"4.5", "99", "02"},
      {" 14 ", "05", "05"},   {"", "99", "99"},      {"1.9", "01", "01"},
      {"5851", "15", "15"},   {"5851.5", "99", "15"},   {"14.025-", "05", "05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BandCode(BandIndexOf(FullValue(c.frequency))), c.by_full) << c.frequency;
    EXPECT_EQ(BandCode(BandIndexOf(IntegerPart(c.frequency))), c.by_integer) << c.frequency;
  }
  // Labels are padded on the left, and an index past the last band gives an empty label.
  EXPECT_STREQ(BandRowLabel(1), "   1.9");
  EXPECT_STREQ(BandRowLabel(15), " 5600");
  EXPECT_STREQ(BandRowLabel(16), "");
}

// Only exact, case-sensitive texts match: lowercase "cw" and the unlisted "DSB" both give 99.
// ModeGroupOrText returns the text unchanged when no group takes it ("USB").
TEST(Mode, GroupsAreExactAndCaseSensitive) {
  EXPECT_EQ(ModeCode(ModeIndexOf("F3E", {})), "04");
  EXPECT_EQ(ModeCode(ModeIndexOf("A1A", {})), "01");
  EXPECT_EQ(ModeCode(ModeIndexOf("PSK31", {})), "05");
  EXPECT_EQ(ModeCode(ModeIndexOf("J3F", {})), "06");
  EXPECT_EQ(ModeCode(ModeIndexOf("DSB", {})), "99");
  EXPECT_EQ(ModeCode(ModeIndexOf("cw", {})), "99");
  EXPECT_EQ(ModeGroupOrText("J3E", {}), "SSB");
  EXPECT_EQ(ModeGroupOrText("USB", {}), "USB");
  EXPECT_STREQ(ModeColumnLabel(2), "   SSB");
}

TEST(Mode, EveryTextOfTheVocabularyFindsItsGroup) {
  struct Case { const char* text; const char* group; const char* code; };
  const Case cases[] = {
      {"CW", "CW", "01"},     {"A1", "CW", "01"},     {"A1A", "CW", "01"},
      {"SSB", "SSB", "02"},   {"A3J", "SSB", "02"},   {"J3E", "SSB", "02"},
      {"RTTY", "RTTY", "03"}, {"RTY", "RTTY", "03"},  {"TTY", "RTTY", "03"},
      {"F1", "RTTY", "03"},   {"F1D", "RTTY", "03"},  {"FM", "FM", "04"},
      {"F3", "FM", "04"},     {"F3E", "FM", "04"},    {"PSK", "PSK", "05"},
      {"PSK3", "PSK", "05"},  {"PSK31", "PSK", "05"}, {"G1B", "PSK", "05"},
      {"SSTV", "SSTV", "06"}, {"STV", "SSTV", "06"},  {"A5J", "SSTV", "06"},
      {"J3F", "SSTV", "06"},
      // A blank mode is no group, though some groups have fewer texts than others.
      {"", "", "99"},
  };
  // SCOPED_TRACE names the text for failures of both checks below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ModeCode(ModeIndexOf(c.text, {})), c.code);
    EXPECT_STREQ(ModeGroupName(ModeIndexOf(c.text, {})), c.group);
  }
}

// The cases show that a leading 5 or 9 counts as a DX code, while a leading 1, 4, a letter or an
// empty text does not.
TEST(EntityCode, KindFollowsTheFirstCharacter) {
  EXPECT_TRUE(IsDxCode("500A"));
  EXPECT_TRUE(IsDxCode("905A  "));
  EXPECT_FALSE(IsDxCode("1001  "));
  EXPECT_FALSE(IsDxCode(""));
  EXPECT_FALSE(IsDxCode("A123"));
  EXPECT_FALSE(IsDxCode("4999"));
}

// Only the third character decides, so a text shorter than three characters is never confirmed.
TEST(QslMarks, ConfirmedByANonBlankThirdCharacter) {
  EXPECT_TRUE(IsConfirmed("J *"));
  EXPECT_TRUE(IsConfirmed("  x"));
  EXPECT_FALSE(IsConfirmed("JE "));
  EXPECT_FALSE(IsConfirmed("JE"));
  EXPECT_FALSE(IsConfirmed(""));
}

// Each position has its own set: position 1 catches only 'Q' and position 2 only 'S', so swapping
// them catches nothing. Positions with an empty set, or past the three sets, catch nothing.
TEST(QslMarks, EachPositionHasItsOwnSet) {
  const SkipMarks skip{"Q", "S", ""};
  EXPECT_TRUE(IsMarkCaught(skip, "QS ", 1, ShortMarks::kBlank));
  EXPECT_TRUE(IsMarkCaught(skip, "QS ", 2, ShortMarks::kBlank));
  EXPECT_FALSE(IsMarkCaught(skip, "SQ ", 1, ShortMarks::kBlank));
  EXPECT_FALSE(IsMarkCaught(skip, "SQ ", 2, ShortMarks::kBlank));
  EXPECT_FALSE(IsMarkCaught(skip, "", 3, ShortMarks::kEmpty));  // an empty set catches nothing
  EXPECT_FALSE(IsMarkCaught(skip, "QQQ", 4, ShortMarks::kEmpty));
}

// Each shared case is read under both paddings: blank padding must give the case's scan state,
// empty padding its exported state.
TEST(QslMarks, MarkCaseTableUnderBothPaddings) {
  for (const test::QslMarkCase& c : test::QslMarkCases()) {
    SCOPED_TRACE(c.what);
    const std::pair<ShortMarks, const char*> readers[] = {{ShortMarks::kBlank, c.scan},
                                                          {ShortMarks::kEmpty, c.exported}};
    for (auto [padding, expected] : readers) {
      const QslReading reading = ReadQslMarks(c.skip, c.marks, padding);
      // A caught mark wins over confirmation, so a caught and confirmed record reads as left out.
      const std::string seen =
          reading.caught ? test::kLeftOut : reading.confirmed ? test::kConfirmed : test::kWorked;
      EXPECT_EQ(seen, expected) << (padding == ShortMarks::kBlank ? "blank-padded" : "empty");
    }
  }
}
