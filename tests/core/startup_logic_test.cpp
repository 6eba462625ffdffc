#include "core/startup_logic.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupDecisions, CompanionsReplaceLowerCaseHdbOnly) {
  core::SnapshotPlan plan = core::PlanSnapshot("D:\\ソ表\\", "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.source_folder, "C:\\表");
  EXPECT_EQ(plan.sources[0], "C:\\表\\Hamlog.hdb");
  EXPECT_EQ(plan.sources[1], "C:\\表\\Hamlog.dx0");
  EXPECT_EQ(plan.targets[7], "D:\\ソ表\\Hamlog.mst");
  EXPECT_EQ(core::CompanionName("a.hdb.hdb", ".fdt"), "a.fdt.fdt");
  EXPECT_EQ(core::CompanionName("HAMLOG.HDB", ".dx0"), "HAMLOG.HDB");

  SessionState state;
  core::SetSnapshotPaths(state, core::PlanSnapshot("D:\\T\\", "C:\\L\\Log.Hdb"));
  EXPECT_EQ(state.snapshot_hdb, "D:\\T\\Log.Hdb");
  EXPECT_EQ(state.snapshot_mst, "D:\\T\\Log.Hdb");
}

TEST(StartupDecisions, RefreshAndFirstWindow) {
  EXPECT_FALSE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", true));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:01", "2024/05/01 1:00:00", true));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "2024/05/01 1:00:00", false));
  EXPECT_TRUE(core::RefreshNeeded("2024/05/01 1:00:00", "", true));
  EXPECT_EQ(core::ChooseFirstWindow(false), core::FirstWindow::kBuilder);
  EXPECT_EQ(core::ChooseFirstWindow(true), core::FirstWindow::kMain);
}

}  // namespace
