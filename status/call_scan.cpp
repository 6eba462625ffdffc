#include "status/call_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/host_binding.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace status {
namespace {

using vocab::kNone;

// One open of the index and the log for the length of a scan; closed in the
// reverse order whatever happens in between.
class OpenSnapshot {
 public:
  OpenSnapshot(const ScanLink& link, const SessionState& state) : link_(link) {
    link_.api->SetDbsShare(4);
    link_.api->idx_open(state.snapshot_dx0.c_str(), link_.index_work);
    link_.api->HamlogOpen(0, link_.record_buffer, state.snapshot_hdb.c_str(), 0);
  }
  ~OpenSnapshot() {
    link_.api->HamlogClose(link_.record_buffer, 0);
    link_.api->idx_close(link_.index_work);
  }
  OpenSnapshot(const OpenSnapshot&) = delete;
  OpenSnapshot& operator=(const OpenSnapshot&) = delete;

 private:
  const ScanLink& link_;
};

// The search hit, then the run of rising record numbers after it: the index
// lists one key's entries in ascending record order, so the first number
// lower than the last one taken ends the key's entries (and whatever other
// keys' entries the run picks up are dropped by the call comparison later).
std::vector<int32_t> CollectRecordNumbers(const ScanLink& link, const std::string& key) {
  std::vector<int32_t> numbers;
  if (int32_t first = link.api->idx_search(link.index_work, key.c_str(), 6); first != 0)
    numbers.push_back(first);
  int32_t last = 0;
  for (int step = 0; step < kRecordListSize && numbers.size() < kRecordListSize; ++step) {
    int32_t number = link.api->idx_next(link.index_work);
    if (number < last) break;
    if (number == 0) continue;
    numbers.push_back(number);
    last = number;
  }
  return numbers;
}

std::string ReadField(const ScanLink& link, short field, bool trim) {
  std::array<char, host::kTextBufferSize> text{};
  link.api->ThwString(text.data(), link.record_buffer, field);
  text.back() = '\0';
  return host::TextOf(text.data(), trim);
}

vocab::SkipMarks SkipMarksOf(const SessionState& state) {
  return {state.qsl_q_moji, state.qsl_s_moji, state.qsl_l_moji};
}

// The worked key of the record in the buffer, or "" when the QSO is left out.
std::string ClassifyRecord(const std::array<std::string, vocab::kLastReadField + 1>& fields,
                           const vocab::SkipMarks& skip) {
  int band = vocab::BandIndexOf(vocab::FullValue(fields[vocab::kFrequency]));
  int mode = vocab::ModeIndexOf(fields[vocab::kMode]);
  const vocab::QslReading marks =
      vocab::ReadQslMarks(skip, fields[vocab::kQslMarks], vocab::ShortMarks::kBlank);
  if (mode == kNone || marks.caught || band == kNone) return "";
  return vocab::BandCode(band) + vocab::ModeCode(mode) + (marks.confirmed ? "1" : "0");
}

}  // namespace

std::string CallKey(std::string_view call) {
  std::string key(sjis::TrimBlanks(call));
  if (key.size() < kCallKeyWidth) key.resize(kCallKeyWidth, ' ');
  return key;
}

ScanResult ScanCall(const ScanLink& link, const SessionState& state, std::string_view call) {
  ScanResult result;
  result.call_key = CallKey(call);
  const std::string_view wanted = sjis::TrimBlanks(result.call_key);
  const vocab::SkipMarks skip = SkipMarksOf(state);
  {
    OpenSnapshot open(link, state);
    for (int32_t number : CollectRecordNumbers(link, result.call_key)) {
      link.api->THW_read(link.record_buffer, number, 2);
      std::array<std::string, vocab::kLastReadField + 1> fields;
      fields[vocab::kCall] = ReadField(link, vocab::kCall, true);
      if (fields[vocab::kCall] != wanted) continue;
      for (short field = vocab::kCall + 1; field <= vocab::kLastReadField; ++field)
        fields[field] = ReadField(link, field, field != vocab::kQslMarks);
      if (std::string key = ClassifyRecord(fields, skip); !key.empty())
        result.worked_keys.push_back(std::move(key));
    }
  }
  std::sort(result.worked_keys.begin(), result.worked_keys.end());
  return result;
}

}  // namespace status
