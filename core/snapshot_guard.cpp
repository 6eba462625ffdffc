#include "core/snapshot_guard.h"

#include "text/sjis.h"

namespace core {

bool SnapshotWritable(const FileSystem& files, const SessionState& state) {
  if (sjis::IsBlank(state.snapshot_hdb)) return false;
  return sjis::IsBlank(state.hdb_path) || !files.SameFile(state.snapshot_hdb, state.hdb_path);
}

}  // namespace core
