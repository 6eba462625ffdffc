/*
 * Aims the snapshot paths at a database's copy and copies the files over, reporting through say; a
 * failed copy also clears the saved stamp.
 */
#include "core/snapshot_refresh.h"

#include "core/messages.h"
#include "core/snapshot_copy.h"
#include "core/snapshot_guard.h"

namespace core {

bool AimSnapshot(const FileSystem& files, SnapshotPaths& paths, const std::string& database, const SayText& say,
                 SnapshotPlan& plan) {
  plan = PlanSnapshot(paths.app_dir, database);
  // The paths are set before the check, so even a refused aim leaves them pointing at the planned
  // copy.
  SetSnapshotPaths(paths, plan);
  if (SnapshotWritable(files, paths.snapshot_hdb, database)) return true;
  say(msg::SnapshotIsDatabase(database, paths.snapshot_hdb));
  return false;
}

bool ReplaceSnapshot(const FileSystem& files, const std::string& app_dir, const SnapshotPlan& plan,
                     Settings& settings, const SayText& say) {
  const std::string failed = CopySnapshot(files, app_dir, plan);
  if (failed.empty()) return true;
  say(msg::kSnapshotCopyFailed + failed);
  // The stamp is cleared only after say returns, once the operator has read the failure.
  ForgetDatabaseStamp(settings);
  return false;
}

void ForgetDatabaseStamp(Settings& settings) { settings.hdb_stamp.clear(); }

}  // namespace core
