/*
 * Refuses a blank snapshot path, allows any snapshot when no database is set, and otherwise needs
 * two different files.
 */
#include "core/snapshot_guard.h"

#include "text/sjis.h"

namespace core {

bool SnapshotWritable(const FileSystem& files, const std::string& snapshot_hdb, const std::string& hdb_path) {
  if (sjis::IsBlank(snapshot_hdb)) return false;
  return sjis::IsBlank(hdb_path) || !files.SameFile(snapshot_hdb, hdb_path);
}

}  // namespace core
