// The index scan: every QSO with one call sign in the snapshot, found through
// the logbook's call-sign index and counted by its worked key (band, mode,
// confirmed flag).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/host_api.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "status/worked_keys.h"

namespace status {

// Record numbers collected from the index walk at most.
inline constexpr int kRecordListSize = 10001;
// The index looks call signs up by keys of at least this width.
inline constexpr std::size_t kCallKeyWidth = host::kIndexKeyWidth;

struct ScanResult {
  std::string call_key;    // as searched
  WorkedKeys worked_keys;  // one count per matching QSO
};

// The trimmed call sign, padded with blanks to six characters when shorter.
std::string CallKey(std::string_view call);

// Where a scan reads: `snapshot_dx0` and `snapshot_hdb` through the
// session's index work area and record buffer, leaving out the QSOs caught
// by the skip marks of the settings; modes count in their groups by `modes`.
struct ScanSource {
  host::LogbookSession session;
  const core::SnapshotPaths& paths;
  const core::Settings& settings;
  const vocab::ModeGroups& modes;
};

// Scans the snapshot for `call`.
ScanResult ScanCall(const ScanSource& source, std::string_view call);

}  // namespace status
