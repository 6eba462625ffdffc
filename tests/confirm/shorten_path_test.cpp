// The display form of a chosen path in the builder's 34-byte labels.
#include "confirm/shorten_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using confirm::ShortenPath;

// Past 34 bytes the head keeps what the name and "...\" leave: 34 - 4 - 10 = 20 bytes for
// Hamlog.hdb, and 22 for the 8-byte ソ表.hdb.
TEST(ShortenPath, CutsOnCharactersAndKeepsTheFileName) {
  struct Case {
    const char* why;
    std::string path;
    std::string shown;
  } cases[] = {
      {"30 bytes: unchanged, blanks and all", "C:\\My Logs\\Ham Logs\\Hamlog.hdb",
       "C:\\My Logs\\Ham Logs\\Hamlog.hdb"},
      {"34 bytes: still unchanged", "C:\\My Logs\\Ham Logs\\204\\Hamlog.hdb",
       "C:\\My Logs\\Ham Logs\\204\\Hamlog.hdb"},
      {"45 bytes: the first 20 bytes, then ...\\ and the name",
       "C:\\Documents and Settings\\Ham\\Logs\\Hamlog.hdb", "C:\\Documents_and_Set...\\Hamlog.hdb"},
      {"byte 20 begins a double-byte character: the head stops before it",
       "C:\\abcdefgh\\x表示用データ\\Hamlog.hdb", "C:\\abcdefgh\\x表示用...\\Hamlog.hdb"},
      {"ideographic spaces shown as _", "C:\\Ham　Log\\My　Documents\\Hamlog.hdb",
       "C:\\Ham_Log\\My_Docu...\\Hamlog.hdb"},
      {"the name is found after the last separator, not inside ソ (83 5C)",
       "C:\\Documents and Settings\\Hamlog\\ソ表.hdb", "C:\\Documents_and_Setti...\\ソ表.hdb"},
      {"a 30-byte name fills the budget with ...\\ alone", "C:\\Log\\abcdefghijklmnopqrstuvwxyz.hdb",
       "...\\abcdefghijklmnopqrstuvwxyz.hdb"},
      {"a longer name keeps its end behind ...", "C:\\Log\\abcdefghijklmnopqrstuvwxyz12.hdb",
       "...bcdefghijklmnopqrstuvwxyz12.hdb"},
      {"that end starts on a character", "C:\\Log\\aソbcdefghijklmnopqrstuvwxyz1.hdb",
       "...bcdefghijklmnopqrstuvwxyz1.hdb"},
      {"a long path without separator is treated as a name",
       "Hamlog database of the year 2024 copy.hdb", "...abase_of_the_year_2024_copy.hdb"},
  };
  for (const Case& c : cases) {
    // 34 is the builder's label width in bytes.
    const std::string shown = ShortenPath(c.path, 34);
    EXPECT_EQ(shown, c.shown) << c.why;
    // Whatever the cut, the result never exceeds the budget.
    EXPECT_LE(shown.size(), 34u) << c.why;
  }
}

// Below the room for "..." plus a name, the result is cut to the budget: "..." at 3, and nothing
// at 0, even for an empty path.
TEST(ShortenPath, TinyBudgetsStayWithinThemselves) {
  EXPECT_EQ(ShortenPath("C:\\Log\\Hamlog.hdb", 3), "...");
  EXPECT_EQ(ShortenPath("C:\\Log\\Hamlog.hdb", 0), "");
  EXPECT_EQ(ShortenPath("", 0), "");
}

}  // namespace
