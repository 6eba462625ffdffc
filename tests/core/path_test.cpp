/*
 * Checks the double-byte-aware path helpers and the start-up decisions built on them. Splitting,
 * trimming and cutting must treat a backslash byte that ends a double-byte character as part of
 * that character. The snapshot plan must derive eight companion paths from the log's name.
 */
#include "text/path.h"

#include <gtest/gtest.h>

#include "text/sjis.h"
#include "core/startup_logic.h"

namespace {

// ソ and 表 end in the byte of a backslash.
TEST(Path, CutsOnlyAtBackslashCharacters) {
  // Four parts come back, so the trailing bytes of ソ and 表 are not taken as separators.
  EXPECT_EQ(sjis::SplitPath("C:\\ソ\\表\\Hamlog.hdb"),
            (std::vector<std::string>{"C:", "ソ", "表", "Hamlog.hdb"}));
  EXPECT_EQ(sjis::FileNameOf("C:\\ハム\\表.hdb"), "表.hdb");
  EXPECT_EQ(sjis::FolderOf("C:\\ソ\\表\\Hamlog.hdb"), "C:\\ソ\\表");
  EXPECT_EQ(sjis::FolderOf("Hamlog.hdb"), "");
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\ソ"), "C:\\ソ\\");
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\ソ\\"), "C:\\ソ\\");
  // 表 ends in the backslash byte, yet it is not a backslash character, so a real one is still
  // added.
  EXPECT_EQ(sjis::WithTrailingBackslash("C:\\表"), "C:\\表\\");
}

TEST(Path, NoCaseEqualityFoldsAsciiOnly) {
  EXPECT_TRUE(sjis::EqualsNoCase("Position_X", "POSITION_x"));
  // Folding touches single-byte ASCII letters only; bytes inside a double-byte character compare
  // exactly.
  EXPECT_FALSE(sjis::EqualsNoCase("\x83\x41", "\x83\x61"));  // two different katakana
  // "ab表" is four bytes, and a three-byte cut would split 表, so the whole character goes and two
  // bytes remain.
  EXPECT_EQ(sjis::CutBytes("ab表", 3), "ab");
}

TEST(StartupDecisions, CompanionsReplaceLowerCaseHdbOnly) {
  // Sources come from the log's folder and targets from the given folder, which already ends in a
  // backslash.
  core::SnapshotPlan plan = core::PlanSnapshot("D:\\ソ表\\", "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.source_folder, "C:\\表");
  EXPECT_EQ(plan.sources[0], "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.sources[1], "C:\\表\\Hamlog.dx0");
  EXPECT_EQ(plan.targets[7], "D:\\ソ表\\Hamlog.mst");
  // Every lower-case ".hdb" is replaced, both of them here, while ".HDB" matches none, so the
  // database name comes back unchanged.
  EXPECT_EQ(core::CompanionName("a.hdb.hdb", ".fdt"), "a.fdt.fdt");
  EXPECT_EQ(core::CompanionName("HAMLOG.HDB", ".dx0"), "HAMLOG.HDB");

  SessionState state;
  // ".Hdb" matches no lower-case ".hdb", so every snapshot path, the last included, is the
  // database path itself.
  core::SetSnapshotPaths(state, core::PlanSnapshot("D:\\T\\", "C:\\L\\Log.Hdb"));
  EXPECT_EQ(state.snapshot_hdb, "D:\\T\\Log.Hdb");
  EXPECT_EQ(state.snapshot_mst, "D:\\T\\Log.Hdb");
}

TEST(StartupDecisions, RefreshAndFirstWindow) {
  EXPECT_FALSE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", true));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:01", "2024/05/01 1:00:00", true));
  // With false as the third argument, a refresh is needed even though the stamps are equal.
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", false));
  // An empty stored stamp asks for a refresh.
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "", true));
  EXPECT_EQ(core::ChooseFirstWindow(false), core::FirstWindow::kBuilder);
  EXPECT_EQ(core::ChooseFirstWindow(true), core::FirstWindow::kMain);
}

}  // namespace
