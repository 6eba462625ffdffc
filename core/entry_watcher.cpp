#include "core/entry_watcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/host_binding.h"
#include "core/host_reply.h"
#include "core/snapshot_guard.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace hostlink {

namespace {


// Line n trimmed, or nothing when the reply is too short.
bool TrimmedLine(const std::vector<std::string_view>& lines, std::size_t n, std::string& out) {
  if (n >= lines.size()) return false;
  out = std::string(sjis::TrimBlanks(lines[n]));
  return true;
}


// An entry with a call sign: keep it, show it, look it up when it changed.
// A changed entry waits for the count reply that follows it to learn the
// count it was seen under (see StampLastEntry).
void FollowEntry(LinkState& s, const std::vector<std::string_view>& lines, const vocab::ModeGroups& modes,
                 LinkScreen& screen) {
  if (s.last_entry != s.reply_all) {
    s.last_entry = s.reply_all;
    s.last_entry_count.reset();
  }
  std::string mode_text;
  if (!TrimmedLine(lines, vocab::kFrequency, s.cur.freq)) return;
  if (!TrimmedLine(lines, vocab::kMode, mode_text)) return;
  if (!TrimmedLine(lines, vocab::kEntityCode, s.cur.code)) return;
  s.cur.band_mhz = IntegerMhzText(s.cur.freq);
  screen.ShowEntry(s.cur.code, mode_text, sjis::CutBytes(s.cur.freq, kEntryLabelBandWidth));
  s.cur.mode = vocab::ModeGroupOrText(mode_text, modes);
  if (SameLookup(s.cur, s.prev)) return;
  const vocab::EntityKind kind = vocab::EntityKindOf(s.cur.code);
  screen.ShowStatus(kind, s.cur);
  screen.SpecialLookup(kind, s.cur);
  s.prev = s.cur;
}

// The count a changed entry was first seen under is the count reply after
// it, never the one before: a contact stored between the last poll and this
// entry reply already shows in that count, so an entry typed after the store
// is never taken for the stored one.
void StampLastEntry(LinkState& s) {
  if (!s.last_entry.empty() && !s.last_entry_count) s.last_entry_count = LogbookCount(s);
}

// The fields of one record as the library hands them out, indexed by field
// number (1..16), each cut at its first NUL and without the blanks the
// library may pad it with (the QSL marks keep their positions).
using RecordTexts = std::array<std::string, vocab::kDomesticFlag + 1>;

// Marks the status cells of a contact just appended.
void MarkStored(const HostLink& link, const RecordTexts& fields) {
  StoredQso qso;
  for (int field = vocab::kFirstField; field <= vocab::kLastReadField; ++field) qso[field - 1] = fields[field];
  link.screen.MarkWorked(qso);
}

// Appends records to the snapshot in order, marking each one's cell once it
// is appended. An append the library refuses ends the run there. Gives the
// number of records the snapshot gained, as its own count tells.
std::int64_t AppendToSnapshot(HostLink& link, const std::vector<RecordTexts>& records) {
  const host::HostApi& api = *link.session.api;
  const std::int64_t before = host::DatabaseRecordCount(link.session, link.snapshot_hdb);
  if (before < 0) return 0;
  void* record = link.session.record_buffer;
  std::int64_t appended = 0;
  if (!host::Failed(api.HamlogOpen(host::kOpenDefault, record, link.snapshot_hdb.c_str(), host::kNoOptions))) {
    for (const RecordTexts& fields : records) {
      for (int field = vocab::kFirstField; field <= vocab::kDomesticFlag; ++field)
        api.SetThBuffer(record, fields[field].c_str(), static_cast<std::int16_t>(field));
      std::int32_t append_status = host::kAppendStatusIn;
      if (host::Failed(api.THW_append(record, host::kAppendLastField, &append_status))) break;
      MarkStored(link, fields);
      ++appended;
    }
  }
  api.HamlogClose(record, host::kNoOptions);
  const std::int64_t gained = host::DatabaseRecordCount(link.session, link.snapshot_hdb) - before;
  return std::clamp<std::int64_t>(gained, 0, appended);
}

// The last entry seen as a record, for the snapshot: the guess at what the
// logbook stored, when its database cannot be read. False when the entry is
// too short to be a record.
bool LastEntryRecord(const LinkState& s, RecordTexts& fields) {
  const std::vector<std::string_view> lines = EntryLines(s.last_entry);
  if (lines.size() < kEntryLineCount) return false;
  for (int field = vocab::kFirstField; field <= vocab::kLastReadField; ++field) fields[field] = lines[field];
  fields[vocab::kDomesticFlag] = vocab::EntityKindOf(s.prev.code) == vocab::EntityKind::kDx ? "8" : "0";
  return true;
}

// The last entry seen is the contact the logbook stored only when the count
// rose after the count it was first seen under.
bool LastEntryWasStored(const LinkState& s, std::int64_t logbook_count) {
  return !s.last_entry.empty() && s.last_entry_count && *s.last_entry_count < logbook_count;
}

// Records first..last of the logbook's database, with read calls only (the
// share mode was set when the log was counted). Every record is taken as the
// log holds it, a record without a call among them; the read stops only at a
// record the library cannot read, so it may hold fewer.
std::vector<RecordTexts> ReadStoredRecords(const HostLink& link, std::int64_t first, std::int64_t last) {
  std::vector<RecordTexts> records;
  const host::HostApi& api = *link.session.api;
  void* record = link.session.record_buffer;
  const bool opened =
      !host::Failed(api.HamlogOpen(host::kOpenDefault, record, link.hdb_path.c_str(), host::kNoOptions));
  for (std::int64_t number = first; opened && number <= last; ++number) {
    if (host::Failed(api.THW_read(record, static_cast<std::int32_t>(number), host::kReadByNumber))) break;
    RecordTexts fields;
    for (int field = vocab::kFirstField; field <= vocab::kDomesticFlag; ++field) {
      char text[host::kTextBufferSize] = {};
      api.ThwString(text, record, static_cast<std::int16_t>(field));
      // The QSL marks keep their trailing blanks: a blank is a mark position,
      // and the build reads a missing one otherwise.
      std::string read = host::TextOf(text, false);
      fields[field] = field == vocab::kQslMarks ? std::move(read) : std::string(sjis::TrimTrailingBlanks(read));
    }
    records.push_back(std::move(fields));
  }
  api.HamlogClose(record, host::kNoOptions);
  return records;
}

// The empty form (the logbook stored a contact and cleared it, or the entry
// was abandoned): clear the display. The same call typed again is a new
// entry and is looked up again. Accounting for stored records is the
// catch-up's, whatever the form shows.
void FollowEmptyForm(LinkState& s, HostLink& link) {
  link.screen.ClearEntry();
  link.screen.ResetGrids();
  s.prev.call.clear();
}

// The records accounted for, none while the count is unknown.
std::int64_t Accounted(const LinkState& s) { return s.record_count.value_or(0); }

// The logbook's count differs from what is accounted for (a rise, or a
// fall when records were deleted), and is not the count an append failed
// under.
bool CatchUpDue(const LinkState& s) {
  const Count logbook_count = LogbookCount(s);
  return logbook_count && logbook_count != s.stalled_count && Accounted(s) != *logbook_count;
}

void PostCatchUpOnce(HostLink& link) {
  if (link.catch_up_posted) return;
  link.catch_up_posted = true;
  link.screen.PostCatchUp();
}

// A reply the link asked for: while a request waits, not from another
// program's window, with bytes, and within the bound on any reply.
bool ExpectedReply(const LinkState& s, const CopyData& reply) {
  return !reply.from_other_program && !s.request_tag.empty() && reply.data != nullptr && reply.size != 0 &&
         reply.size <= kMaxReplyBytes;
}

// The cleaned reply has the shape of its request: an entry with the lines the
// watcher reads, a count that starts with a number.
bool WellFormed(const LinkState& s, const std::string& text) {
  if (s.request_tag == kEntryTag) return EntryLines(text).size() >= kWatchedLineCount;
  if (s.request_tag == kCountTag) return ReplyCount(text).has_value();
  return false;
}

bool SnapshotWritable(const HostLink& link) {
  return core::SnapshotWritable(*link.files, link.snapshot_hdb, link.hdb_path);
}

class WatchGuard {
 public:
  explicit WatchGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~WatchGuard() { flag_ = false; }
  WatchGuard(const WatchGuard&) = delete;
  WatchGuard& operator=(const WatchGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::vector<std::string_view> EntryLines(std::string_view reply) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = sjis::FindText(reply, "\r\n", at)) != sjis::kNoPos; at = end + 2)
    lines.push_back(reply.substr(at, end - at));
  lines.push_back(reply.substr(at));
  return lines;
}

std::string IntegerMhzText(std::string_view frequency) {
  // The integer part is read by the numeric-value rule, so what a number may
  // hold (blanks, a sign) or end with (a unit, a comma) never hides its band.
  // Digits before the point give a whole number; its text is exact up to
  // 2^53, far beyond any band.
  const double mhz = vocab::IntegerPart(frequency);
  if (mhz == 0) return "0";  // and never "-0"
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", mhz);
  return text;
}

void WatchEntry(LinkState& s, HostLink& link) {
  std::vector<std::string_view> lines;
  if (!sjis::IsBlank(s.reply_all)) {
    lines = EntryLines(s.reply_all);
    if (!TrimmedLine(lines, vocab::kCall, s.cur.call)) return;
  }
  if (sjis::IsBlank(s.cur.call)) {
    FollowEmptyForm(s, link);
    return;
  }
  // A call sign still held from an earlier reply, but no entry to read now.
  if (lines.empty()) return;
  FollowEntry(s, lines, link.modes, link.screen);
}

void ReceiveMessage(LinkState& s, HostLink& link, const CopyData* reply) {
  if (link.watching) return;
  if (reply != nullptr) {
    if (!ExpectedReply(s, *reply)) return;
    std::string text = CleanReply(reply->data, reply->size);
    if (!WellFormed(s, text)) return;
    StoreReply(s, std::move(text));
    if (s.request_tag == kCountTag) {
      StampLastEntry(s);
      // No count when the main window loaded: the first reply's is the start.
      if (!s.record_count) s.record_count = LogbookCount(s);
    }
  }
  WatchGuard guard(link.watching);
  WatchEntry(s, link);
  if (CatchUpDue(s)) PostCatchUpOnce(link);
  link.screen.Refresh();
}

std::int64_t LogRecordCount(const HostLink& link) {
  if (sjis::IsBlank(link.hdb_path)) return -1;
  link.session.api->SetDbsShare(host::kShareMode);
  return host::DatabaseRecordCount(link.session, link.hdb_path);
}

namespace {

// What a catch-up did: whether an append failed, and whether more is there
// to read at once (a batch was full).
struct CatchUpRun {
  bool failed = false;
  bool more = false;
  std::int64_t appended = 0;
};

// The log is readable and holds `log` records.
CatchUpRun FollowTheLog(LinkState& s, HostLink& link, std::int64_t log) {
  CatchUpRun run;
  const std::int64_t accounted = Accounted(s);
  if (log < accounted) {
    // Records deleted: the snapshot is the log's copy again, and the next
    // rise is read from the log's own end.
    if (link.copy_log_to_snapshot) link.copy_log_to_snapshot();
    s.record_count = log;
    return run;
  }
  if (log == accounted) return run;
  const std::int64_t first = std::max<std::int64_t>(accounted, 0) + 1;
  const std::int64_t last = std::min(log, first + kCatchUpBatch - 1);
  const std::vector<RecordTexts> records = ReadStoredRecords(link, first, last);
  run.appended = AppendToSnapshot(link, records);
  s.record_count = first - 1 + run.appended;
  run.failed = run.appended < static_cast<std::int64_t>(records.size());
  run.more = !run.failed && last < log && run.appended == last - first + 1;
  return run;
}

// The log cannot be read: the count reply stands in for its count, and the
// last entry seen for what was stored.
CatchUpRun FollowTheCountTold(LinkState& s, HostLink& link, std::int64_t told) {
  CatchUpRun run;
  RecordTexts fields;
  if (told > Accounted(s) && LastEntryWasStored(s, told) && LastEntryRecord(s, fields)) {
    run.appended = AppendToSnapshot(link, {fields});
    run.failed = run.appended == 0;
  }
  s.record_count = told;
  return run;
}

}  // namespace

void CatchUp(LinkState& s, HostLink& link) {
  link.catch_up_posted = false;
  if (link.watching) return;  // inside a reply or another catch-up: the next message posts it again
  CatchUpRun run;
  {
    WatchGuard guard(link.watching);
    if (!CatchUpDue(s)) return;
    const std::int64_t told = *LogbookCount(s);
    const std::int64_t accounted = Accounted(s);
    const std::int64_t log = LogRecordCount(link);
    if (!SnapshotWritable(link)) s.record_count = log >= 0 ? log : told;
    else if (log >= 0) run = FollowTheLog(s, link, log);
    else run = FollowTheCountTold(s, link, told);
    // A rise accounts for the last entry seen, whatever was appended: it is
    // never appended on top of it. A fall leaves it waiting for its rise.
    if (Accounted(s) > accounted) {
      s.last_entry.clear();
      s.last_entry_count.reset();
    }
    s.stalled_count = run.failed ? Count(told) : std::nullopt;
    link.screen.Refresh();
    if (run.more) PostCatchUpOnce(link);
  }
  // Said once, outside the guard (a message box's loop may run the link),
  // and again only after an append has succeeded since.
  if (run.failed && !link.failure_shown) {
    link.failure_shown = true;
    link.screen.ShowAppendFailure(link.snapshot_hdb);
  } else if (!run.failed && run.appended > 0) {
    link.failure_shown = false;
  }
}

}  // namespace hostlink
