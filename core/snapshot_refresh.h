// The snapshot of the logbook's database in the program folder, pointed at
// and replaced the same way by the start-up and by the builder's hand-over.
#pragma once
#include <functional>
#include <string>

#include "core/file_system.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "core/startup_logic.h"

namespace core {

// Shows the operator a text and returns when it was read.
using SayText = std::function<void(const std::string& text)>;

// Points the paths' snapshot at the copy of `database` in the program folder
// and fills `plan` with where its files come from and go. False, after saying
// so, when that copy would be the database itself: Tovaro never writes to the
// logbook's own database.
bool AimSnapshot(const FileSystem& files, SnapshotPaths& paths, const std::string& database, const SayText& say,
                 SnapshotPlan& plan);

// Copies the database and its companions over the snapshot. A copy that
// fails keeps the earlier snapshot whole, is said, and forgets the stamp, so
// that the next start tries again.
bool ReplaceSnapshot(const FileSystem& files, const std::string& app_dir, const SnapshotPlan& plan,
                     Settings& settings, const SayText& say);

// The stamp (hdb_stamp) says which state of the database both the snapshot
// and the status were made from. A build records it when it succeeds; opening
// a window records nothing. A refresh that failed empties it, so the next
// start tries the refresh again rather than keeping the old snapshot for good.
void ForgetDatabaseStamp(Settings& settings);

}  // namespace core
