// Tovaro never writes to the logbook's own database. The snapshot is the one
// database file Tovaro writes, so every write of it asks this first. The
// paths are compared as files, not as texts: another spelling, a link or a
// folder reached two ways still names the same file.
#pragma once
#include "core/file_system.h"
#include <string>

namespace core {

// Whether the snapshot may be written: there is a snapshot path, and it is
// not the same file as the logbook's database.
bool SnapshotWritable(const FileSystem& files, const std::string& snapshot_hdb, const std::string& hdb_path);

}  // namespace core
