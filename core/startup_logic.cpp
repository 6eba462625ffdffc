/*
 * Works out the snapshot's file paths from the database path and makes the start-up choices, each
 * as a pure function of its arguments.
 */
#include "core/startup_logic.h"

#include "text/path.h"
#include "text/sjis.h"

namespace core {

std::string CompanionName(std::string_view database_file_name, std::string_view extension) {
  return sjis::ReplaceAll(database_file_name, ".hdb", extension);
}

SnapshotPlan PlanSnapshot(std::string_view app_dir, std::string_view hdb_path) {
  SnapshotPlan plan;
  plan.source_folder = sjis::FolderOf(hdb_path);
  std::string file_name = sjis::FileNameOf(hdb_path);
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) {
    std::string name = i == 0 ? file_name : CompanionName(file_name, kCompanionExtensions[i - 1]);
    plan.sources[i] = plan.source_folder + "\\" + name;
    plan.targets[i] = std::string(app_dir) + name;
  }
  return plan;
}

bool RefreshNeeded(std::string_view current_stamp, std::string_view saved_stamp,
                   bool snapshot_exists) {
  // A changed stamp or a missing snapshot file each alone calls for a refresh.
  return current_stamp != saved_stamp || !snapshot_exists;
}

FirstWindow ChooseFirstWindow(bool status_file_exists) {
  return status_file_exists ? FirstWindow::kMain : FirstWindow::kBuilder;
}

}  // namespace core
