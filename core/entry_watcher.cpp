#include "core/entry_watcher.h"

#include <cstdint>
#include <utility>

#include "core/host_reply.h"
#include "core/snapshot_guard.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace hostlink {

namespace {

constexpr std::size_t kMaxIntegerMhzDigits = 6;

EntityKind KindOf(std::string_view code) { return vocab::IsDxCode(code) ? EntityKind::kDx : EntityKind::kJa; }

// Line n trimmed, or nothing when the reply is too short.
bool TrimmedLine(const std::vector<std::string_view>& lines, std::size_t n, std::string& out) {
  if (n >= lines.size()) return false;
  out = std::string(sjis::TrimBlanks(lines[n]));
  return true;
}

bool EntryChanged(const SessionState& s) {
  return s.cur_call != s.prev_call || s.cur_code != s.prev_code || s.cur_band_index != s.prev_band_index ||
         s.cur_band_mhz != s.prev_band_mhz || s.cur_mode != s.prev_mode;
}

// An entry with a call sign: keep it, show it, look it up when it changed.
void FollowEntry(SessionState& s, const std::vector<std::string_view>& lines, LinkScreen& screen) {
  s.last_entry = s.reply_all;
  s.last_entry_count = RecordCountText(s);
  std::string mode_text;
  if (!TrimmedLine(lines, vocab::kFrequency, s.cur_freq)) return;
  if (!TrimmedLine(lines, vocab::kMode, mode_text)) return;
  if (!TrimmedLine(lines, vocab::kEntityCode, s.cur_code)) return;
  s.cur_band_mhz = IntegerMhzText(s.cur_freq);
  screen.ShowEntry(s.cur_code, mode_text, sjis::CutBytes(s.cur_freq, kEntryLabelBandWidth));
  s.cur_mode = vocab::ModeGroupOrText(mode_text);
  if (!EntryChanged(s)) return;
  const EntityKind kind = KindOf(s.cur_code);
  screen.ShowStatus(kind);
  screen.SpecialLookup(kind);
}

// Writes the last entry seen to the snapshot as a new record and marks its
// status cell worked. Without a snapshot there is nowhere to write, and a
// mark would record a contact the snapshot never got; a snapshot path that
// names the logbook's own database is never written.
void AppendLastEntry(SessionState& s, HostLink& link) {
  const std::vector<std::string_view> lines = EntryLines(s.last_entry);
  if (lines.size() < kEntryLineCount || !core::SnapshotWritable(s)) return;
  const host::HostApi& api = link.api;
  void* record = link.record_buffer;
  s.append_pending = "1";
  api.HamlogOpen(0, record, s.snapshot_hdb.c_str(), 0);
  for (int field = vocab::kFirstField; field <= vocab::kLastReadField; ++field)
    api.SetThBuffer(record, std::string(lines[field]).c_str(), static_cast<std::int16_t>(field));
  const EntityKind kind = KindOf(s.prev_code);
  link.screen.MarkWorked(kind);
  api.SetThBuffer(record, kind == EntityKind::kDx ? "8" : "0", vocab::kDomesticFlag);
  std::int32_t zero = 0;
  api.THW_append(record, 16, &zero);
  api.HamlogClose(record, 0);
  s.append_pending = "0";
}

// The last entry seen is the contact the logbook stored only when the count
// rose after Tovaro last saw it: an entry first seen once the count had
// already risen (typed after a contact stored between two polls, and then
// abandoned) is not in the log.
bool LastEntryWasStored(const SessionState& s, std::string_view logbook_count) {
  return !s.last_entry.empty() && vocab::NumericValue(s.last_entry_count) < vocab::NumericValue(logbook_count);
}

// The form is empty: clear the display and account for the records the
// logbook stored since the last accounting. The last entry seen is appended
// when it is one of them; a contact stored without ever being seen leaves
// the snapshot as it is (the next start refreshes it from the changed
// database). Either way the last entry is used up: it is never appended twice.
void FollowEmptyForm(SessionState& s, HostLink& link) {
  link.screen.ClearEntry();
  link.screen.ResetGrids();
  s.prev_call.clear();  // the same call typed again is a new entry and is looked up again
  s.record_count = WithoutCountPrefix(s.record_count);
  const std::string logbook_count = RecordCountText(s);
  if (vocab::NumericValue(s.record_count) >= vocab::NumericValue(logbook_count)) return;
  if (LastEntryWasStored(s, logbook_count)) AppendLastEntry(s, link);
  s.last_entry.clear();
  s.last_entry_count.clear();
  s.record_count = logbook_count;
}

// A reply the link asked for: from the logbook window, while a request waits,
// with bytes, and no larger than any reply of the logbook can be.
bool ExpectedReply(const SessionState& s, const CopyData& reply) {
  return reply.sender != 0 && reply.sender == s.host_window && !s.request_tag.empty() &&
         reply.data != nullptr && reply.size != 0 && reply.size <= kMaxReplyBytes;
}

// The cleaned reply has the shape of its request: an entry with the lines the
// watcher reads, a count of digits.
bool WellFormed(const SessionState& s, const std::string& text) {
  if (s.request_tag == kEntryTag) return EntryLines(text).size() >= kWatchedLineCount;
  if (s.request_tag == kCountTag) return IsRecordCount(WithoutCountPrefix(text));
  return false;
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
  const std::string_view text = sjis::TrimBlanks(frequency);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  auto digits = [](std::string_view part) {
    for (char c : part)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (whole.empty() || whole.size() > kMaxIntegerMhzDigits || !digits(whole) || !digits(fraction)) return "0";
  const std::size_t first = whole.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(whole.substr(first));
}

void WatchEntry(SessionState& s, HostLink& link) {
  std::vector<std::string_view> lines;
  if (!sjis::IsBlank(s.reply_all)) {
    lines = EntryLines(s.reply_all);
    if (!TrimmedLine(lines, vocab::kCall, s.cur_call)) return;
  }
  if (sjis::IsBlank(s.cur_call)) {
    FollowEmptyForm(s, link);
    return;
  }
  // A call sign still held from an earlier reply, but no entry to read now.
  if (lines.empty()) return;
  FollowEntry(s, lines, link.screen);
}

void ReceiveMessage(SessionState& s, HostLink& link, const CopyData* reply) {
  if (link.watching) return;
  if (reply != nullptr) {
    if (!ExpectedReply(s, *reply)) return;
    std::string text = CleanReply(reply->data, reply->size);
    if (!WellFormed(s, text)) return;
    StoreReply(s, std::move(text));
  }
  WatchGuard guard(link.watching);
  WatchEntry(s, link);
  link.screen.Refresh();
}

}  // namespace hostlink
