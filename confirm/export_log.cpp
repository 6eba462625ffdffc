#include "export_log.h"

#include <array>
#include <cstring>
#include <vector>

#include "file_system.h"
#include "list_kind.h"
#include "sjis.h"
#include "text_file.h"

namespace confirm {
namespace {

constexpr std::size_t kCodeWidth = 6;  // the library's entity code field
constexpr std::string_view kJapanEntity = "500A  ";

void DoubleQuotes(std::string& text) {
  if (text.find('"') == std::string::npos) return;
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  text = std::move(out);
}

// A mark position beyond the end of the marks is an empty character, which
// counts as caught by any non-empty set.
bool Caught(const std::string& set, std::string_view marks, int position) {
  if (set.empty()) return false;
  std::string_view ch = CharAt(marks, position);
  return ch.empty() || ContainsChar(set, ch);
}

double FirstCharValue(std::string_view text) { return vocab::NumericValue(text.substr(0, 1)); }

int BandOf(std::string_view frequency) {
  if (frequency.find('/') != std::string_view::npos) frequency = "160";
  return vocab::BandIndexOf(vocab::FullValue(frequency));
}

bool IsJapaneseCall(std::string_view call) {
  return !call.empty() && (call[0] == 'J' || call[0] == '7' || call[0] == '8');
}

// Band and mode codes by index, made once: the export asks for millions.
const std::string& CodeOf(int index, bool band) {
  static const auto codes = [] {
    std::array<std::array<std::string, vocab::kNone + 1>, 2> c;
    for (int i = 0; i <= vocab::kNone; ++i)
      c[0][i] = vocab::BandCode(i), c[1][i] = vocab::ModeCode(i);
    return c;
  }();
  return codes[band ? 0 : 1][index];
}

void ListLine(std::string& line, std::string_view code, int band, int mode, bool confirmed) {
  line.assign(1, '"');
  line += code;
  if (code.size() < kCodeWidth) line.append(kCodeWidth - code.size(), ' ');
  line += "\",\"";
  line += CodeOf(band, true);
  line += "\",\"";
  line += CodeOf(mode, false);
  line += confirmed ? "\",\"1\"" : "\",\"0\"";
}

}  // namespace

ExportLines ExportRecord(RecordFields& fields, const vocab::SkipMarks& skip) {
  ExportLines lines;
  ExportRecord(fields, skip, lines);
  return lines;
}

void ExportRecord(RecordFields& fields, const vocab::SkipMarks& skip, ExportLines& lines) {
  for (std::string& field : fields) DoubleQuotes(field);
  const std::string& call = fields[vocab::kCall - 1];
  const std::string& marks = fields[vocab::kQslMarks - 1];
  std::string_view entity = fields[vocab::kEntityCode - 1];

  std::string_view domestic = FirstCharValue(entity) < 5 ? entity : std::string_view();
  int skip_count = Caught(skip.route, marks, 1) + Caught(skip.issued, marks, 2) +
                   Caught(skip.received, marks, 3);
  int band = BandOf(fields[vocab::kFrequency - 1]);
  int mode = vocab::ModeIndexOf(vocab::Trim(fields[vocab::kMode - 1]));
  bool confirmed = !vocab::Trim(CharAt(marks, 3)).empty();
  if (IsJapaneseCall(call) && !entity.empty() && FirstCharValue(entity) < 5) entity = kJapanEntity;

  lines.dx.clear();
  lines.ja.clear();
  if (band == vocab::kNone || mode == vocab::kNone || skip_count != 0) return;
  if (!vocab::Trim(CharAt(entity, 1)).empty()) ListLine(lines.dx, entity, band, mode, confirmed);
  if (!vocab::Trim(CharAt(domestic, 1)).empty())
    ListLine(lines.ja, domestic, band, mode, confirmed);
}

bool ExportLog(BuildContext& ctx) {
  const SessionState& st = ctx.state;
  const host::HostApi& api = *ctx.host.api;
  if (st.hdb_read_path.empty() || !FileExists(st.hdb_read_path)) {
    ctx.Report((st.hdb_read_path.empty() ? std::string("Hamlog.hdb") : st.hdb_read_path) +
               " がありません");
    return false;
  }
  api.dbf_open(st.hdb_read_path.c_str(), ctx.host.db_work);
  const long count = api.dbf_rcount(ctx.host.db_work);
  api.dbf_close(ctx.host.db_work);
  api.HamlogOpen(0, ctx.host.record_buffer, st.hdb_read_path.c_str(), 0);

  const std::string dx_path = st.app_dir + WorkFileName(kDxList, 1);
  const std::string ja_path = st.app_dir + WorkFileName(kJaList, 1);
  TextWriter dx(dx_path), ja(ja_path);
  const vocab::SkipMarks skip{st.qsl_q_moji, st.qsl_s_moji, st.qsl_l_moji};
  ListStats& dx_stats = ctx.stats.lists[kDxList.index];
  ListStats& ja_stats = ctx.stats.lists[kJaList.index];
  RecordFields fields;
  ExportLines lines;
  std::vector<char> text(host::kTextBufferSize + 1);
  for (long r = 1; dx.is_open() && ja.is_open() && r <= count; ++r) {
    api.THW_read(ctx.host.record_buffer, static_cast<int32_t>(r), 2);
    for (int f = vocab::kFirstField; f <= vocab::kLastReadField; ++f) {
      text[0] = '\0';  // a field the library does not write reads as empty
      api.ThwString(text.data(), ctx.host.record_buffer, static_cast<int16_t>(f));
      fields[f - 1].assign(text.data(), strnlen(text.data(), host::kTextBufferSize));
    }
    ExportRecord(fields, skip, lines);
    if (!lines.dx.empty()) dx.WriteLine(lines.dx), ++dx_stats.qso_lines;
    if (!lines.ja.empty()) ja.WriteLine(lines.ja), ++ja_stats.qso_lines;
    ++ctx.stats.records;
  }
  const bool dx_ok = dx.Close(), ja_ok = ja.Close();
  api.HamlogClose(ctx.host.record_buffer, 0);
  if (!dx_ok || !ja_ok) {
    ctx.Report((dx_ok ? ja_path : dx_path) + " を作成できません");
    return false;
  }
  return true;
}

}  // namespace confirm
