// The byte rules of the Shift-JIS text library.
#include "text/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Sjis, FitBytesNeverLeavesHalfADoubleByteCharacter) {
  // "ソ" is 83 5C: its second byte is a backslash.
  const std::string so = "\x83\x5C";
  EXPECT_EQ(sjis::FitBytes("Axxxxx", 4), "Axxx");
  EXPECT_EQ(sjis::FitBytes("A" + so + so, 4), "A" + so + " ");
  EXPECT_EQ(sjis::FitBytes(so + so, 4), so + so);
  EXPECT_EQ(sjis::FitBytes("\xB1" + so, 3), "\xB1" + so);  // half-width kana is one byte
  EXPECT_EQ(sjis::FitBytes("", 3), "   ");
}

// A lead byte starts a double-byte character only before a trail byte: a
// line end or a terminator after it stays a character of its own.
TEST(Sjis, LeadByteBeforeANonTrailByteStandsAlone) {
  struct Case {
    std::string text;
    std::size_t at, length;
  } cases[] = {
      {"\x83\x5C", 0, 2},   // ソ: trail byte equal to a backslash
      {"\x83\x7C", 0, 2},   // trail byte equal to "|"
      {"\x83\x40", 0, 2},   // lowest trail byte, "@"
      {"\x83\xFC", 0, 2},   // highest trail byte
      {"\x83\r\n", 0, 1},  // CR is never a trail byte
      {"\x83\n", 0, 1},     // nor LF
      {std::string("\x83\0", 2), 0, 1},
      {"\x83\x7F", 0, 1},   // 7F is not a trail byte
      {"\x83\x3F", 0, 1},
      {"\x83", 0, 1},        // lone lead byte at the end
      {"\xB1\x5C", 0, 1},   // half-width kana is one byte
  };
  for (const Case& c : cases) EXPECT_EQ(sjis::CharLength(c.text, c.at), c.length) << c.text;
  // Splitting at CR LF keeps a line end that follows a lone lead byte.
  EXPECT_EQ(sjis::FindChar("A\x83\r\nB", '\r'), 2u);
}

TEST(Sjis, SearchesAndCutsStepOverTrailBytes) {
  const std::string so = "\x83\x5C";
  EXPECT_EQ(sjis::FindChar(so + "\\", '\\'), 2u);
  EXPECT_EQ(sjis::FindLastChar("a\\" + so, '\\'), 1u);
  EXPECT_EQ(sjis::CharAt("A" + so + "B", 2), so);
  EXPECT_EQ(sjis::CharAt("AB", 3), "");
  EXPECT_TRUE(sjis::ContainsChar("*" + so, so));
  EXPECT_FALSE(sjis::ContainsChar("\x83\x5D", "\x5C"));  // a trail byte is no character
  EXPECT_EQ(sjis::CutBytes("A" + so, 2), "A");
  EXPECT_EQ(sjis::ToUpperAscii("ab" + so + "c"), "AB" + so + "C");
  EXPECT_TRUE(sjis::EqualsNoCase("abc" + so, "ABC" + so));
  EXPECT_EQ(sjis::ReplaceAll("x" + so + "x", "\\", "/"), "x" + so + "x");
  EXPECT_EQ(sjis::TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(sjis::DisplayWidth(so + "A"), 3u);
}

TEST(Sjis, SplitCutsOnlyAtSeparatorsOfTheirOwn) {
  const std::string hyo = "\x95\x7C";  // 表 with a "|" as its second byte
  using Parts = std::vector<std::string_view>;
  const std::string text = "a|" + hyo + "|b";
  EXPECT_EQ(sjis::Split(text, '|'), (Parts{"a", hyo, "b"}));
  EXPECT_EQ(sjis::Split("a||", '|'), (Parts{"a", "", ""}));
  EXPECT_EQ(sjis::Split("", '|'), (Parts{""}));
}

}  // namespace
