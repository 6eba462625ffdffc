#include "status/call_scan.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/host_binding.h"
#include "core/mode_memo.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace status {
namespace {

using vocab::kNone;

// One open of the index and the log for the length of a scan; closed in the
// reverse order whatever happens in between.
class OpenSnapshot {
 public:
  OpenSnapshot(const host::LogbookSession& link, const core::SnapshotPaths& paths) : link_(link) {
    link_.api->SetDbsShare(host::kShareMode);
    link_.api->idx_open(paths.snapshot_dx0.c_str(), link_.index_work);
    link_.api->HamlogOpen(host::kOpenDefault, link_.record_buffer, paths.snapshot_hdb.c_str(), host::kNoOptions);
  }
  ~OpenSnapshot() {
    link_.api->HamlogClose(link_.record_buffer, host::kNoOptions);
    link_.api->idx_close(link_.index_work);
  }
  OpenSnapshot(const OpenSnapshot&) = delete;
  OpenSnapshot& operator=(const OpenSnapshot&) = delete;

 private:
  const host::LogbookSession& link_;
};

// The search hit, then the run of rising record numbers after it: the index
// lists one key's entries in ascending record order, so the first number
// lower than the last one taken ends the key's entries (and whatever other
// keys' entries the run picks up are dropped by the call comparison later).
std::vector<int32_t> CollectRecordNumbers(const host::LogbookSession& link, const std::string& key) {
  std::vector<int32_t> numbers;
  if (int32_t first = link.api->idx_search(link.index_work, key.c_str(), host::kIndexKeyWidth); first != 0)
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

// The field of the record in the buffer, up to its first NUL; valid until the
// next read.
class FieldReader {
 public:
  explicit FieldReader(const host::LogbookSession& link) : link_(link) {}
  std::string_view Read(short field) {
    text_[0] = '\0';
    link_.api->ThwString(text_.data(), link_.record_buffer, field);
    text_.back() = '\0';
    return {text_.data(), std::strlen(text_.data())};
  }

 private:
  const host::LogbookSession& link_;
  std::array<char, host::kTextBufferSize> text_;
};

vocab::SkipMarks SkipMarksOf(const core::Settings& settings) {
  return {settings.qsl_q_moji, settings.qsl_s_moji, settings.qsl_l_moji};
}

// Counts the QSO in the record buffer into the keys, unless it is left
// out. Only the fields the classification looks at are read. A busy call's
// thousands of QSOs share a handful of mode and QSL-mark texts, so their
// readings are remembered for the length of the scan.
class RecordClassifier {
 public:
  RecordClassifier(const vocab::ModeGroups& modes, const vocab::SkipMarks& skip) : modes_(modes), skip_(skip) {}

  void Classify(FieldReader& fields, WorkedKeys& keys) {
    const int band = vocab::BandIndexOf(vocab::FullValue(fields.Read(vocab::kFrequency)));
    const int mode = modes_(fields.Read(vocab::kMode));
    const vocab::QslReading marks = marks_(fields.Read(vocab::kQslMarks), [this](std::string_view text) {
      return vocab::ReadQslMarks(skip_, text, vocab::ShortMarks::kBlank);
    });
    if (mode == kNone || marks.caught || band == kNone) return;
    keys.Add(band, mode, marks.confirmed);
  }

 private:
  vocab::ModeMemo modes_;
  const vocab::SkipMarks& skip_;
  vocab::ShortTextMemo<vocab::QslReading> marks_;
};

}  // namespace

std::string CallKey(std::string_view call) {
  std::string key(sjis::TrimBlanks(call));
  if (key.size() < kCallKeyWidth) key.resize(kCallKeyWidth, ' ');
  return key;
}

ScanResult ScanCall(const ScanSource& source, std::string_view call) {
  const host::LogbookSession& link = source.session;
  ScanResult result;
  result.call_key = CallKey(call);
  const std::string_view wanted = sjis::TrimBlanks(result.call_key);
  const vocab::SkipMarks skip = SkipMarksOf(source.settings);
  RecordClassifier classifier(source.modes, skip);
  {
    OpenSnapshot open(link, source.paths);
    FieldReader fields(link);
    for (int32_t number : CollectRecordNumbers(link, result.call_key)) {
      link.api->THW_read(link.record_buffer, number, host::kReadByNumber);
      if (sjis::TrimBlanks(fields.Read(vocab::kCall)) != wanted) continue;
      classifier.Classify(fields, result.worked_keys);
    }
  }
  return result;
}

}  // namespace status
