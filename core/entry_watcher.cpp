#include "core/entry_watcher.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/host_reply.h"
#include "text/sjis.h"
#include "core/vocabulary.h"

namespace hostlink {

using std::string_literals::operator""s;

namespace {

template <typename Hook, typename... Args>
void Run(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// Line n trimmed, or nothing when the reply is too short.
bool TrimmedLine(const std::vector<std::string_view>& lines, std::size_t n, std::string& out) {
  if (n >= lines.size()) return false;
  out = std::string(sjis::TrimBlanks(lines[n]));
  return true;
}

// The integer-MHz part as a number text ("14" for "14.025").
std::string IntegerMhzText(std::string_view frequency) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", vocab::IntegerPart(frequency));
  return text;
}

bool EntryChanged(const SessionState& s) {
  return s.cur_call != s.prev_call || s.cur_code != s.prev_code || s.cur_band_index != s.prev_band_index ||
         s.cur_band_mhz != s.prev_band_mhz || s.cur_mode != s.prev_mode;
}

// An entry with a call sign: keep it, show it, look it up when it changed.
void FollowEntry(SessionState& s, const std::vector<std::string_view>& lines, const LinkHooks& hooks) {
  s.last_entry = s.reply_all;
  std::string mode_text;
  if (!TrimmedLine(lines, vocab::kFrequency, s.cur_freq)) return;
  if (!TrimmedLine(lines, vocab::kMode, mode_text)) return;
  if (!TrimmedLine(lines, vocab::kEntityCode, s.cur_code)) return;
  s.cur_band_mhz = IntegerMhzText(s.cur_freq);
  Run(hooks.show_entry, s.cur_code, mode_text, sjis::CutBytes(s.cur_freq, kEntryLabelBandWidth));
  s.cur_mode = vocab::ModeGroupOrText(mode_text);
  if (!EntryChanged(s)) return;
  const bool dx = vocab::IsDxCode(s.cur_code);
  Run(dx ? hooks.show_dx_status : hooks.show_ja_status);
  Run(dx ? hooks.special_lookup_dx : hooks.special_lookup_ja);
}

// Writes the last entry seen to the snapshot as a new record. An entry too
// short to fill a record is not written, and the snapshot is not opened.
void AppendLastEntry(SessionState& s, const HostLink& link) {
  const std::vector<std::string_view> lines = EntryLines(s.last_entry);
  if (lines.size() < kEntryLineCount) return;
  const host::HostApi& api = link.api;
  void* record = link.record_buffer;
  s.append_pending = "1"s;
  api.HamlogOpen(0, record, s.snapshot_hdb.c_str(), 0);
  for (int field = vocab::kFirstField; field <= vocab::kLastReadField; ++field)
    api.SetThBuffer(record, std::string(lines[field]).c_str(), static_cast<std::int16_t>(field));
  const bool dx = vocab::IsDxCode(s.prev_code);
  Run(dx ? link.hooks.mark_dx_worked : link.hooks.mark_ja_worked);
  api.SetThBuffer(record, dx ? "8" : "0", vocab::kDomesticFlag);
  std::int32_t zero = 0;
  api.THW_append(record, 16, &zero);
  api.HamlogClose(record, 0);
  s.append_pending = "0"s;
  s.record_count = WithoutCountPrefix(s.reply_rec);
}

// The form is empty: clear the display and, when the logbook holds more
// records than accounted for, append the last entry seen.
void FollowEmptyForm(SessionState& s, const HostLink& link) {
  Run(link.hooks.clear_entry);
  Run(link.hooks.reset_grids);
  s.record_count = WithoutCountPrefix(s.record_count);
  if (vocab::NumericValue(s.record_count) < vocab::NumericValue(WithoutCountPrefix(s.reply_rec)))
    AppendLastEntry(s, link);
}

}  // namespace

std::vector<std::string_view> EntryLines(std::string_view reply) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = sjis::FindText(reply, "\r\n", at)) != sjis::kNoPos; at = end + 2)
    lines.push_back(reply.substr(at, end - at));
  lines.push_back(reply.substr(at));
  return lines;
}

void WatchEntry(SessionState& s, const HostLink& link) {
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
  FollowEntry(s, lines, link.hooks);
}

void ReceiveMessage(SessionState& s, const HostLink& link, const CopyData* reply) {
  if (reply != nullptr) {
    if (reply->data == nullptr || reply->size == 0) return;
    StoreReply(s, CleanReply(reply->data, reply->size));
  }
  WatchEntry(s, link);
}

}  // namespace hostlink
