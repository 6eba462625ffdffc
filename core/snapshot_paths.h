// Where the program keeps its files: its own folder, and in it the snapshot
// of the logbook's database (the database file and its seven companions),
// which the lookups read and the link appends to. The snapshot's names
// follow from the database's, so they are set in one place, from a plan.
#pragma once
#include <array>
#include <string>

#include "core/startup_logic.h"

namespace core {

struct SnapshotPaths {
  std::string app_dir;        // program folder, always ending in a backslash
  std::string hdb_read_path;  // what the record counter and the log export open
  std::string snapshot_hdb;   // app_dir + database file name
  std::string snapshot_dx0;
  std::string snapshot_dx1;
  std::string snapshot_dx2;
  std::string snapshot_dx3;
  std::string snapshot_dx4;
  std::string snapshot_fdt;
  std::string snapshot_mst;
};

// snapshot_hdb, snapshot_dx0 ... snapshot_mst from the plan's targets.
void SetSnapshotPaths(SnapshotPaths& paths, const SnapshotPlan& plan);

}  // namespace core
