// Copying the database and its companions into the program folder so that a
// failure leaves the earlier snapshot whole: every file is first copied to a
// work name beside its target, and only when all eight copies succeeded are
// they moved over the old snapshot.
#pragma once
#include <string>

#include "core/file_system.h"
#include "core/startup_logic.h"

namespace core {

// Empty on success, else the path of the file that could not be copied.
std::string CopySnapshot(const FileSystem& files, const std::string& app_dir, const SnapshotPlan& plan);

}  // namespace core
