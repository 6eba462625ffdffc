#include "core/snapshot_copy.h"

namespace core {
namespace {

std::string WorkName(const std::string& app_dir, std::size_t index) {
  return app_dir + "Tovaro_snapshot_" + std::to_string(index) + ".tmp";
}

void RemoveWorkFiles(const FileSystem& files, const std::string& app_dir) {
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) files.RemoveFile(WorkName(app_dir, i));
}

}  // namespace

std::string CopySnapshot(const FileSystem& files, const std::string& app_dir, const SnapshotPlan& plan) {
  // Whatever lies under a work name (left by a stopped copy, or a link put
  // there) goes first; a copy is only ever made where nothing is.
  RemoveWorkFiles(files, app_dir);
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) {
    if (!files.CopyToNewFile(plan.sources[i], WorkName(app_dir, i))) {
      RemoveWorkFiles(files, app_dir);
      return plan.sources[i];
    }
  }
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) {
    if (!files.MoveFileOver(WorkName(app_dir, i), plan.targets[i])) {
      RemoveWorkFiles(files, app_dir);
      return plan.targets[i];
    }
  }
  return {};
}

}  // namespace core
