/*
 * Reads a database's record count and its first record's trimmed fields, one per line. From these,
 * set against the snapshot's own, it judges whether replacing the snapshot needs the operator's
 * word.
 */
#include "core/log_identity.h"

#include <algorithm>

#include "core/host_binding.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace core {

LogFacts ReadLogFacts(const host::LogbookSession& session, const std::string& path) {
  LogFacts facts;
  facts.records = host::DatabaseRecordCount(session, path);
  // An unreadable (-1) or empty database has no first record, so first_record stays empty.
  if (facts.records <= 0) return facts;
  const host::HostApi& api = *session.api;
  void* record = session.record_buffer;
  const bool opened = !host::Failed(api.HamlogOpen(host::kOpenDefault, record, path.c_str(), host::kNoOptions));
  if (opened && !host::Failed(api.THW_read(record, 1, host::kReadByNumber))) {
    for (int field = vocab::kFirstField; field <= vocab::kLastReadField; ++field) {
      char text[host::kTextBufferSize] = {};
      api.ThwString(text, record, static_cast<std::int16_t>(field));
      facts.first_record += sjis::TrimTrailingBlanks(host::TextOf(text, false));
      facts.first_record += '\n';  // no field holds a line end
    }
  }
  api.HamlogClose(record, host::kNoOptions);
  return facts;
}

std::int64_t FollowedLoss(std::int64_t snapshot_records) {
  constexpr std::int64_t kFewRecords = 10;
  constexpr std::int64_t kShareOfLog = 100;
  // 500 records may lose 10; 5000 may lose 50.
  return std::max(kFewRecords, snapshot_records / kShareOfLog);
}

Replacement JudgeReplacement(const LogFacts& log, const LogFacts& snapshot) {
  // A snapshot the library cannot read, or an empty one, holds nothing to lose.
  if (snapshot.records <= 0) return Replacement::kFollow;
  // This is checked after the snapshot, so an unreadable snapshot is followed even when the log is
  // unreadable too.
  if (log.records < 0) return Replacement::kUnreadable;
  // A 500-record snapshot with a log of 489 gives kFewerRecords; 490 passes on to the first-record
  // check.
  if (log.records == 0 || log.records < snapshot.records - FollowedLoss(snapshot.records))
    return Replacement::kFewerRecords;
  if (log.first_record != snapshot.first_record) return Replacement::kOtherLog;
  return Replacement::kFollow;
}

}  // namespace core
