/*
 * Copies the database and its companions into the program folder with the Win32 file calls. Each
 * source goes first to a numbered work file, and only after every copy succeeded is each moved
 * over its target; any failure deletes the work files and returns the failing path.
 */
#include <windows.h>

#include "core/snapshot_copy.h"

namespace core {
namespace {

std::string WorkName(const std::string& app_dir, std::size_t index) {
  return app_dir + "Tovaro_snapshot_" + std::to_string(index) + ".tmp";
}

void RemoveWorkFiles(const std::string& app_dir) {
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) DeleteFileA(WorkName(app_dir, i).c_str());
}

}  // namespace

std::string CopySnapshot(const std::string& app_dir, const SnapshotPlan& plan) {
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) {
    if (!CopyFileA(plan.sources[i].c_str(), WorkName(app_dir, i).c_str(), FALSE)) {
      RemoveWorkFiles(app_dir);
      return plan.sources[i];
    }
  }
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) {
    if (!MoveFileExA(WorkName(app_dir, i).c_str(), plan.targets[i].c_str(),
                     MOVEFILE_REPLACE_EXISTING)) {
      RemoveWorkFiles(app_dir);
      return plan.targets[i];
    }
  }
  return {};
}

}  // namespace core
