#include "confirm/export_log.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

#include "confirm/fields.h"
#include "confirm/frequency_band.h"
#include "confirm/list_kind.h"
#include "text/sjis.h"
#include "confirm/line_io.h"
#include "core/messages.h"
#include "core/names.h"

namespace confirm {
namespace {

constexpr std::string_view kJapanEntity = "500A  ";
constexpr std::size_t kFieldRoom = host::kTextBufferSize + 1;

// Whether a short field holds a quote: a plain loop, since a library
// search costs a call for texts of a few bytes.
bool HoldsQuote(std::string_view text) {
  for (char c : text)
    if (c == '"') return true;
  return false;
}

// The text with every quote doubled; the text itself when it holds none,
// which is nearly always.
std::string_view DoubledQuotes(std::string_view text, std::string& room) {
  if (!HoldsQuote(text)) return text;
  room.clear();
  for (char c : text) {
    room += c;
    if (c == '"') room += '"';
  }
  return room;
}

// The numeric value of a code's first byte is its digit, and 0 for any
// other byte: a lone sign, point or blank reads as no number.
int FirstCharValue(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

bool IsJapaneseCall(std::string_view call) {
  return !call.empty() && (call[0] == 'J' || call[0] == '7' || call[0] == '8');
}

constexpr std::string_view kLineEnd = "\r\n";

// What follows the code on a list line, line end included, for every band,
// mode and confirmation a line can have, made once: the export writes
// millions.
std::string_view LineTailAndEnd(int band, int mode, bool confirmed) {
  static const auto tails = [] {
    std::array<std::string, vocab::kBandCount * vocab::kModeCount * 2> t;
    for (int b = 1; b <= vocab::kBandCount; ++b)
      for (int m = 1; m <= vocab::kModeCount; ++m)
        for (int c = 0; c < 2; ++c)
          t[((b - 1) * vocab::kModeCount + (m - 1)) * 2 + c] = "\",\"" + vocab::BandCode(b) + "\",\"" +
                                                                vocab::ModeCode(m) + (c ? "\",\"1\"" : "\",\"0\"") +
                                                                std::string(kLineEnd);
    return t;
  }();
  return tails[((band - 1) * vocab::kModeCount + (mode - 1)) * 2 + confirmed];
}

// The length of a list line with its line end: the quoted code, blank-padded
// to the code width, and the tail.
std::size_t ListLineSize(std::string_view code, std::string_view tail) {
  return 1 + std::max<std::size_t>(code.size(), vocab::kCodeWidth) + tail.size();
}

// Puts a list line together at `at`, which has room for its ListLineSize.
void PutListLine(char* at, std::string_view code, std::string_view tail) {
  *at++ = '"';
  std::memcpy(at, code.data(), code.size());
  at += code.size();
  if (code.size() < vocab::kCodeWidth) {
    std::memset(at, ' ', vocab::kCodeWidth - code.size());
    at += vocab::kCodeWidth - code.size();
  }
  std::memcpy(at, tail.data(), tail.size());
}

// A list line without its line end (band 1..16 and mode 1..6: records
// outside them give no line).
void ListLine(std::string& line, std::string_view code, int band, int mode, bool confirmed) {
  const std::string_view tail = LineTailAndEnd(band, mode, confirmed);
  line.resize(ListLineSize(code, tail));
  PutListLine(line.data(), code, tail);
  line.resize(line.size() - kLineEnd.size());
}

// The same line with its line end, put together in the list's own buffer:
// the export writes millions.
void WriteListLine(ReplacingFile& list, std::string_view code, int band, int mode, bool confirmed) {
  const std::string_view tail = LineTailAndEnd(band, mode, confirmed);
  PutListLine(list.Room(ListLineSize(code, tail)), code, tail);
}

// A field CountQso reads. The export measures only the fields IsCountedField
// names, so reading any other here would see it empty: the check keeps the
// two lists one.
std::string_view CountedField(const FieldTexts& fields, int field) {
  assert(IsCountedField(field));
  return fields[static_cast<std::size_t>(field - 1)];
}

}  // namespace

// Of the fields read, only the entity code and the marks change under quote
// doubling: the call is looked at by its first byte, the frequency is read
// up to its first quote and a mode text with a quote matches no mode either
// way, so those are taken as they stand.
bool CountQso(const FieldTexts& fields, const vocab::SkipMarks& skip, ExportScratch& scratch, CountedQso& counted) {
  std::string_view call = CountedField(fields, vocab::kCall);
  std::string_view marks = DoubledQuotes(CountedField(fields, vocab::kQslMarks), scratch.marks);
  // The engine reads the lists as text: a code may carry no control byte.
  std::string_view entity =
      WithoutControlBytes(DoubledQuotes(CountedField(fields, vocab::kEntityCode), scratch.entity), scratch.clean);

  const vocab::QslReading reading = vocab::ReadQslMarks(skip, marks, vocab::ShortMarks::kEmpty);
  if (reading.caught) return false;
  const int band = FrequencyBand(CountedField(fields, vocab::kFrequency));
  if (band == vocab::kNone) return false;
  const int mode = scratch.modes(CountedField(fields, vocab::kMode));
  if (mode == vocab::kNone) return false;

  std::string_view domestic = FirstCharValue(entity) < 5 ? entity : std::string_view();
  if (IsJapaneseCall(call) && !entity.empty() && FirstCharValue(entity) < 5) entity = kJapanEntity;
  counted.dx = sjis::TrimBlanks(sjis::CharAt(entity, 1)).empty() ? std::string_view() : entity;
  counted.ja = sjis::TrimBlanks(sjis::CharAt(domestic, 1)).empty() ? std::string_view() : domestic;
  counted.band = band;
  counted.mode = mode;
  counted.confirmed = reading.confirmed;
  return true;
}

void ExportRecord(const FieldTexts& fields, const vocab::SkipMarks& skip, ExportScratch& scratch) {
  ExportLines& lines = scratch.lines;
  lines.dx.clear();
  lines.ja.clear();
  CountedQso counted;
  if (!CountQso(fields, skip, scratch, counted)) return;
  if (!counted.dx.empty()) ListLine(lines.dx, counted.dx, counted.band, counted.mode, counted.confirmed);
  if (!counted.ja.empty()) ListLine(lines.ja, counted.ja, counted.band, counted.mode, counted.confirmed);
}

ExportLines ExportRecord(const RecordFields& fields, const vocab::SkipMarks& skip) {
  FieldTexts texts;
  for (std::size_t i = 0; i < fields.size(); ++i) texts[i] = fields[i];
  ExportScratch scratch;
  ExportRecord(texts, skip, scratch);
  return std::move(scratch.lines);
}

namespace {

// Opens the database for the whole read and gives its record count, or
// reports why it cannot be read: a file that is no log (empty, cut short, a
// folder) must not read as an empty log, which would blank every status.
bool OpenDatabase(BuildContext& ctx, long& count) {
  const core::SnapshotPaths& st = ctx.paths;
  const host::HostApi& api = *ctx.host.api;
  if (sjis::IsBlank(st.hdb_read_path)) {
    ctx.Report(msg::kNoDatabase);
    return false;
  }
  if (!ctx.files->Readable(st.hdb_read_path)) {
    ctx.Report(msg::Missing(st.hdb_read_path));
    return false;
  }
  count = static_cast<long>(host::DatabaseRecordCount(ctx.host, st.hdb_read_path));
  if (count < 0 || host::Failed(api.HamlogOpen(host::kOpenDefault, ctx.host.record_buffer,
                                                st.hdb_read_path.c_str(), host::kNoOptions))) {
    ctx.Report(msg::DatabaseUnreadable(st.hdb_read_path));
    return false;
  }
  return true;
}

}  // namespace

bool ExportLog(BuildContext& ctx) {
  const core::SnapshotPaths& st = ctx.paths;
  const host::HostApi& api = *ctx.host.api;
  long count = 0;
  if (!OpenDatabase(ctx, count)) return false;

  const std::string dx_path = st.app_dir + WorkFileName(kDxList, 1);
  const std::string ja_path = st.app_dir + WorkFileName(kJaList, 1);
  ReplacingFile dx(*ctx.files, dx_path, core::Lasting::kWorkFile), ja(*ctx.files, ja_path, core::Lasting::kWorkFile);
  const vocab::SkipMarks skip{ctx.settings.qsl_q_moji, ctx.settings.qsl_s_moji, ctx.settings.qsl_l_moji};
  ListStats& dx_stats = ctx.stats.For(kDxList.entity);
  ListStats& ja_stats = ctx.stats.For(kJaList.entity);
  ExportScratch scratch;
  scratch.modes = vocab::ModeMemo(ctx.mode_groups);
  // Every field keeps its own room, so the record is looked at where the
  // library wrote it.
  std::vector<char> room(vocab::kLastReadField * kFieldRoom, '\0');
  FieldTexts fields;  // the fields CountQso reads; the others stay empty
  CountedQso counted;
  long unreadable = 0;  // the first record the library could not read
  for (long r = 1; dx.is_open() && ja.is_open() && r <= count; ++r) {
    if (host::Failed(api.THW_read(ctx.host.record_buffer, static_cast<int32_t>(r), host::kReadByNumber))) {
      unreadable = r;
      break;
    }
    for (int f = vocab::kFirstField; f <= vocab::kLastReadField; ++f) {
      char* text = room.data() + (f - 1) * kFieldRoom;
      text[0] = '\0';  // a field the library does not write reads as empty
      api.ThwString(text, ctx.host.record_buffer, static_cast<int16_t>(f));
      if (IsCountedField(f)) fields[f - 1] = std::string_view(text, strnlen(text, host::kTextBufferSize));
    }
    if (CountQso(fields, skip, scratch, counted)) {
      if (!counted.dx.empty()) {
        WriteListLine(dx, counted.dx, counted.band, counted.mode, counted.confirmed);
        ++dx_stats.qso_lines;
      }
      if (!counted.ja.empty()) {
        WriteListLine(ja, counted.ja, counted.band, counted.mode, counted.confirmed);
        ++ja_stats.qso_lines;
      }
    }
    ++ctx.stats.records;
  }
  const bool dx_ok = dx.Commit(), ja_ok = ja.Commit();
  api.HamlogClose(ctx.host.record_buffer, host::kNoOptions);
  if (unreadable != 0) {
    ctx.Report(msg::RecordUnreadable(st.hdb_read_path, unreadable));
    return false;
  }
  if (!dx_ok || !ja_ok) {
    ctx.Report(msg::CannotCreate((dx_ok ? ja_path : dx_path)));
    return false;
  }
  return true;
}

}  // namespace confirm
