/*
 * Copies a plan's targets into the SnapshotPaths fields.
 */
#include "core/snapshot_paths.h"

namespace core {

void SetSnapshotPaths(SnapshotPaths& paths, const SnapshotPlan& plan) {
  // This order must match the plan's: the database first, then the companions in
  // kCompanionExtensions order.
  std::string* fields[kSnapshotFileCount] = {
      &paths.snapshot_hdb, &paths.snapshot_dx0, &paths.snapshot_dx1, &paths.snapshot_dx2,
      &paths.snapshot_dx3, &paths.snapshot_dx4, &paths.snapshot_fdt, &paths.snapshot_mst};
  for (std::size_t i = 0; i < kSnapshotFileCount; ++i) *fields[i] = plan.targets[i];
}

}  // namespace core
