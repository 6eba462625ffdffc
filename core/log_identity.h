// Whether the logbook's database is still the log the snapshot was copied
// from. The refresh replaces the snapshot with the database and rebuilds every
// status from it; a log that was renamed away (the logbook then makes an
// empty one), restored from an old copy or swapped for another would wipe the
// operator's status without a word. So before the snapshot is replaced, the
// two are compared by their own records: a database that lost far more
// records than a few removed duplicates, or whose first record is not the
// snapshot's, is asked about first.
#pragma once
#include <cstdint>
#include <string>

#include "core/logbook_session.h"

namespace core {

// What the comparison reads of one database.
struct LogFacts {
  std::int64_t records = -1;  // -1: the library cannot open it
  std::string first_record;   // the fields of record 1, empty without one
};

// The records, read with the read calls only.
LogFacts ReadLogFacts(const host::LogbookSession& session, const std::string& path);

// The records a log may hold fewer than its snapshot and still be followed
// without a question: ten, or one in a hundred of a larger log. Removing the
// duplicates of a contest or a mistyped import stays within it; a log
// restored from a copy months old or made empty does not.
std::int64_t FollowedLoss(std::int64_t snapshot_records);

enum class Replacement {
  kFollow,        // the same log, or no snapshot worth keeping: replace it
  kFewerRecords,  // far fewer records than the snapshot
  kOtherLog,      // its first record is not the snapshot's
  kUnreadable,    // the library cannot open the database
};

// The judgement for replacing `snapshot` with `log`.
Replacement JudgeReplacement(const LogFacts& log, const LogFacts& snapshot);

}  // namespace core
