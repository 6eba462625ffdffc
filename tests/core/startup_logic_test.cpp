/*
 * Checks the start-up decisions that need no disk. PlanSnapshot maps a log's eight files into the
 * program folder, and SetSnapshotPaths copies that plan into named fields. RefreshNeeded and
 * ChooseFirstWindow decide on a new copy and the first window. JudgeReplacement compares a log
 * with its snapshot by record count and first record. Each test feeds in strings or LogFacts and
 * reads back the result.
 */
#include "core/startup_logic.h"
#include "core/snapshot_paths.h"
#include "core/log_identity.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

TEST(StartupDecisions, CompanionsReplaceLowerCaseHdbOnly) {
  core::SnapshotPlan plan = core::PlanSnapshot("D:\\ソ表\\", "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.source_folder, "C:\\表");
  EXPECT_EQ(plan.sources[0], "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.sources[1], "C:\\表\\Hamlog.dx0");
  EXPECT_EQ(plan.targets[7], "D:\\ソ表\\Hamlog.mst");
  EXPECT_EQ(core::CompanionName("a.hdb.hdb", ".fdt"), "a.fdt.fdt");
  // The match is case-sensitive, so an upper-case ".HDB" gives every companion the database's own
  // name.
  EXPECT_EQ(core::CompanionName("HAMLOG.HDB", ".dx0"), "HAMLOG.HDB");

  core::SnapshotPaths state;
  // ".Hdb" matches no lower-case ".hdb", so snapshot_mst ends up as the database path.
  core::SetSnapshotPaths(state, core::PlanSnapshot("D:\\T\\", "C:\\L\\Log.Hdb"));
  EXPECT_EQ(state.snapshot_hdb, "D:\\T\\Log.Hdb");
  EXPECT_EQ(state.snapshot_mst, "D:\\T\\Log.Hdb");
}

// Each snapshot path and each copy carries its own companion extension, in
// copy order: a name with ".hdb" in it makes every path different.
TEST(StartupDecisions, EachSnapshotPathHasItsOwnExtension) {
  // A lower-case ".hdb" lets each companion take its own extension, so all eight paths differ.
  const core::SnapshotPlan plan = core::PlanSnapshot("D:\\T\\", "C:\\L\\Log.hdb");
  core::SnapshotPaths state;
  core::SetSnapshotPaths(state, plan);
  const struct {
    const std::string* field;
    const char* extension;
  } kCases[] = {{&state.snapshot_hdb, ".hdb"}, {&state.snapshot_dx0, ".dx0"},
                {&state.snapshot_dx1, ".dx1"}, {&state.snapshot_dx2, ".dx2"},
                {&state.snapshot_dx3, ".dx3"}, {&state.snapshot_dx4, ".dx4"},
                {&state.snapshot_fdt, ".fdt"}, {&state.snapshot_mst, ".mst"}};
  // The table lists the extensions in copy order, so entry i must match plan.targets[i] and
  // plan.sources[i] alike.
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].extension);
    EXPECT_EQ(*kCases[i].field, std::string("D:\\T\\Log") + kCases[i].extension);
    EXPECT_EQ(plan.targets[i], *kCases[i].field);
    EXPECT_EQ(plan.sources[i], std::string("C:\\L\\Log") + kCases[i].extension);
  }
}

TEST(StartupDecisions, RefreshAndFirstWindow) {
  EXPECT_FALSE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", true));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:01", "2024/05/01 1:00:00", true));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", false));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "", true));
  EXPECT_EQ(core::ChooseFirstWindow(false), core::FirstWindow::kBuilder);
  EXPECT_EQ(core::ChooseFirstWindow(true), core::FirstWindow::kMain);
}

// Whether the snapshot may be replaced by the log without a question: the
// same log, grown or with a few duplicates removed, is followed; one that lost
// many records, begins with another record or cannot be read is asked about.
TEST(StartupDecisions, TheSnapshotIsReplacedByItsOwnLogOnly) {
  using core::Replacement;
  // The first record both sides share; a log that starts with any other record counts as another
  // log.
  const std::string first = "20240501\nJA1AB\n";
  const struct {
    const char* what;
    core::LogFacts log, snapshot;
    // The count cases bound the loss that is allowed. Of 100 records, losing 10 is followed but
    // losing 11 is not. Of 20000, losing 200 (one in a hundred) is followed but losing 201 is not.
    // A count of -1 stands for a file that could not be read. A snapshot that is empty or
    // unreadable has nothing to lose, so any log is followed.
    Replacement expected;
  } kCases[] = {
      {"the same log, grown", {5000, first}, {4990, first}, Replacement::kFollow},
      {"unchanged", {4990, first}, {4990, first}, Replacement::kFollow},
      {"ten duplicates removed from a small log", {90, first}, {100, first}, Replacement::kFollow},
      {"eleven removed from a small log", {89, first}, {100, first}, Replacement::kFewerRecords},
      {"one in a hundred removed from a large log", {19800, first}, {20000, first}, Replacement::kFollow},
      {"one more than that", {19799, first}, {20000, first}, Replacement::kFewerRecords},
      {"made empty by the logbook", {0, ""}, {3, first}, Replacement::kFewerRecords},
      {"another log as long", {4990, "20230101\nJR2XX\n"}, {4990, first}, Replacement::kOtherLog},
      {"unreadable log", {-1, ""}, {4990, first}, Replacement::kUnreadable},
      {"no snapshot to lose: unreadable", {0, ""}, {-1, ""}, Replacement::kFollow},
      {"no snapshot to lose: empty", {7, "20230101\nJR2XX\n"}, {0, ""}, Replacement::kFollow},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(core::JudgeReplacement(c.log, c.snapshot), c.expected);
  }
}

}  // namespace
