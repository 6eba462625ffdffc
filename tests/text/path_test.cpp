/*
 * Checks that paths are cut only at backslashes that stand as characters of their own, never at
 * the backslash byte inside ソ or 表, and that case-blind equality folds ASCII letters only.
 */
#include "text/path.h"

#include <gtest/gtest.h>

#include "text/sjis.h"

namespace {

// ソ and 表 end in the byte of a backslash.
TEST(Path, CutsOnlyAtBackslashCharacters) {
  EXPECT_EQ(sjis::SplitPath("C:\\ソ\\表\\Hamlog.hdb"),
            (std::vector<std::string>{"C:", "ソ", "表", "Hamlog.hdb"}));
  EXPECT_EQ(sjis::FileNameOf("C:\\ハム\\表.hdb"), "表.hdb");
  EXPECT_EQ(sjis::FolderOf("C:\\ソ\\表\\Hamlog.hdb"), "C:\\ソ\\表");
  // A bare name is one part; FolderOf drops it and joins nothing, giving "".
  EXPECT_EQ(sjis::FolderOf("Hamlog.hdb"), "");
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\ソ"), "C:\\ソ\\");
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\ソ\\"), "C:\\ソ\\");
  // 表 ends in the backslash byte, yet that byte is no character, so one is still appended.
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\表"), "C:\\表\\");
}

TEST(Path, NoCaseEqualityFoldsAsciiOnly) {
  EXPECT_TRUE(sjis::EqualsNoCase("Position_X", "POSITION_x"));
  EXPECT_FALSE(sjis::EqualsNoCase("\x83\x41", "\x83\x61"));  // two different katakana
  // 表 takes two bytes, and 2 + 2 = 4 exceeds 3, so the cut falls before it.
  EXPECT_EQ(sjis::CutBytes("ab表", 3), "ab");
}

}  // namespace
