#include "core/snapshot_guard.h"

#include "core/file_ops.h"
#include "text/sjis.h"

namespace core {

bool SnapshotWritable(const SessionState& state) {
  if (sjis::IsBlank(state.snapshot_hdb)) return false;
  return sjis::IsBlank(state.hdb_path) || !SameFile(state.snapshot_hdb, state.hdb_path);
}

}  // namespace core
