#include "confirm/contacts.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "confirm/fields.h"
#include "confirm/frequency_band.h"
#include "confirm/status_lookup.h"
#include "core/messages.h"
#include "status/grid_cell_access.h"
#include "text/fields.h"
#include "text/sjis.h"

namespace confirm {
namespace {

constexpr std::size_t kFieldRoom = host::kTextBufferSize + 1;

// A code of a list line as the build matches it against the status rows:
// its doubled quotes undone, trimmed.
std::string ListedCode(std::string_view listed) {
  if (listed.find('"') == std::string_view::npos) return std::string(sjis::TrimBlanks(listed));
  const std::vector<std::string> fields =
      sjis::SplitFields("\"" + std::string(listed) + "\"", sjis::FieldQuotes::kEnclosing);
  return fields.empty() ? std::string() : std::string(sjis::TrimBlanks(fields.front()));
}

// The same comparison without a copy for the usual code without quotes.
bool IsListedAs(std::string_view listed, const std::string& code) {
  if (listed.find('"') == std::string_view::npos) return sjis::TrimBlanks(listed) == code;
  return ListedCode(listed) == code;
}

// Whether the record's call is the queried one, for a query of a call.
bool IsQueriedCall(const ContactQuery& query, std::string_view call) {
  return query.code.empty() && sjis::TrimBlanks(call) == query.call;
}

bool OfQuery(const ContactQuery& query, std::string_view call, const CountedQso& placed) {
  if (query.every_code) return true;
  if (query.code.empty()) return IsQueriedCall(query, call);
  return IsListedAs(placed.dx, query.code) || IsListedAs(placed.ja, query.code);
}

// Whether a record on this frequency and mode can lie behind a queried cell:
// the band and mode group CountQso places it by, asked before the rest of
// the record is read, since they rule out most of a log.
bool OnQueriedCells(const ContactQuery& query, const FieldTexts& fields, ExportScratch& scratch) {
  if (query.band != kAllBands && FrequencyBand(fields[vocab::kFrequency - 1]) != query.band) return false;
  return query.mode == kAllModes || scratch.modes(fields[vocab::kMode - 1]) == query.mode;
}

// The record buffer's fields, each read into a room of its own when asked for.
class FieldReader {
 public:
  explicit FieldReader(const host::LogbookSession& session)
      : session_(session), room_(vocab::kLastReadField * kFieldRoom, '\0') {}
  // A new record: no field of it read yet.
  void Clear() { fields_ = {}; }
  std::string_view Read(vocab::Field f) {
    char* text = room_.data() + (f - 1) * kFieldRoom;
    text[0] = '\0';
    session_.api->ThwString(text, session_.record_buffer, static_cast<int16_t>(f));
    return fields_[f - 1] = std::string_view(text, strnlen(text, host::kTextBufferSize));
  }
  const FieldTexts& fields() const { return fields_; }

 private:
  const host::LogbookSession& session_;
  std::vector<char> room_;
  FieldTexts fields_;
};

// The database open for reading from its first record to its last; closed
// whatever happens in between.
class OpenLog {
 public:
  // The snapshot is shared with the running program, which appends to it.
  OpenLog(const host::LogbookSession& session, const std::string& path) : session_(session) {
    session.api->SetDbsShare(host::kShareMode);
    count_ = host::DatabaseRecordCount(session, path);
    open_ = count_ >= 0 && !host::Failed(session.api->HamlogOpen(host::kOpenDefault, session.record_buffer,
                                                                 path.c_str(), host::kNoOptions));
  }
  ~OpenLog() {
    if (open_) session_.api->HamlogClose(session_.record_buffer, host::kNoOptions);
  }
  OpenLog(const OpenLog&) = delete;
  OpenLog& operator=(const OpenLog&) = delete;

  bool is_open() const { return open_; }
  long count() const { return static_cast<long>(count_); }

 private:
  const host::LogbookSession& session_;
  std::int64_t count_ = -1;
  bool open_ = false;
};

}  // namespace

// The skip marks decide only whether a record counts, never where: the
// record is placed by the build's rule without them, then counted by it with
// them.
bool ContactOf(const FieldTexts& fields, const vocab::SkipMarks& skip, const ContactQuery& query,
               ExportScratch& scratch, Contact& contact) {
  CountedQso placed;
  if (!CountQso(fields, vocab::SkipMarks{}, scratch, placed)) return false;
  if (placed.band > vocab::kGridBandCount) return false;
  if (query.band != kAllBands && placed.band != query.band) return false;
  if (query.mode != kAllModes && placed.mode != query.mode) return false;
  if (!OfQuery(query, fields[vocab::kCall - 1], placed)) return false;
  CountedQso counted;
  contact.counted = CountQso(fields, skip, scratch, counted);
  contact.confirmed = placed.confirmed;
  contact.band = placed.band;
  contact.mode_group = placed.mode;
  contact.date = fields[vocab::kDate - 1];
  contact.time = fields[vocab::kTime - 1];
  contact.call = sjis::TrimBlanks(fields[vocab::kCall - 1]);
  contact.frequency = sjis::TrimBlanks(fields[vocab::kFrequency - 1]);
  contact.mode = sjis::TrimBlanks(fields[vocab::kMode - 1]);
  contact.qsl = fields[vocab::kQslMarks - 1];
  contact.dx_code = ListedCode(placed.dx);
  contact.ja_code = ListedCode(placed.ja);
  return true;
}

bool VisitContacts(const ContactSource& source, const ContactQuery& query,
                   const std::function<void(const Contact&)>& visit, std::string& error) {
  const host::LogbookSession& session = source.session;
  OpenLog log(session, source.hdb_path);
  if (!log.is_open()) {
    error = msg::DatabaseUnreadable(source.hdb_path);
    return false;
  }
  ExportScratch scratch;
  scratch.modes = vocab::ModeMemo(source.modes);
  FieldReader reader(session);
  Contact contact;
  // The fields are read in the order that rules a record out soonest; the
  // date and time only for a record behind the cells.
  for (long r = 1; r <= log.count(); ++r) {
    if (host::Failed(session.api->THW_read(session.record_buffer, static_cast<int32_t>(r), host::kReadByNumber))) {
      error = msg::RecordUnreadable(source.hdb_path, r);
      return false;
    }
    reader.Clear();
    reader.Read(vocab::kFrequency);
    reader.Read(vocab::kMode);
    if (!OnQueriedCells(query, reader.fields(), scratch)) continue;
    const std::string_view call = reader.Read(vocab::kCall);
    if (query.code.empty() && !query.every_code && !IsQueriedCall(query, call)) continue;
    reader.Read(vocab::kEntityCode);
    reader.Read(vocab::kQslMarks);
    if (!ContactOf(reader.fields(), source.skip, query, scratch, contact)) continue;
    contact.date = reader.Read(vocab::kDate);
    contact.time = reader.Read(vocab::kTime);
    contact.record = r;
    visit(contact);
  }
  return true;
}

bool ReadContacts(const ContactSource& source, const ContactQuery& query, std::vector<Contact>& contacts,
                  std::string& error) {
  contacts.clear();
  return VisitContacts(source, query, [&contacts](const Contact& contact) { contacts.push_back(contact); }, error);
}

ContactSource SnapshotContacts(const host::LogbookSession& session, const std::string& snapshot,
                               const core::Settings& settings, const vocab::ModeGroups& modes) {
  return {session, snapshot, {settings.qsl_q_moji, settings.qsl_s_moji, settings.qsl_l_moji}, modes};
}

// The grid's rows are its bands and its columns its mode groups, both
// numbered as the build numbers them.
bool QueryOfCell(int row, int col, ContactQuery& query) {
  if (!status::IsBandModeCell(row, col)) return false;
  query.band = row;
  query.mode = col;
  return true;
}

std::string ContactsTitle(const ContactQuery& query, const StatusTables& tables) {
  std::string who = query.call;
  if (!query.code.empty()) {
    who = query.code;
    const StatusTable& table = tables.Of(vocab::EntityKindOf(query.code));
    if (const int row = FindRow(table, query.code); row > 0) {
      const EntityRow& entity = table.rows[row - 1];
      who = std::string(sjis::TrimBlanks(entity.code)) + " " + std::string(sjis::TrimBlanks(entity.name));
    }
  }
  const std::string band = query.band == kAllBands ? msg::kAllBands : SummaryBandLabel(query.band - 1) + " MHz";
  const std::string mode =
      query.mode == kAllModes ? msg::kAllModes : std::string(sjis::TrimBlanks(vocab::ModeColumnLabel(query.mode)));
  return msg::ContactsCaption(who, band, mode);
}

int GridBandOfLabel(std::string_view label) {
  for (int band = 1; band <= vocab::kGridBandCount; ++band)
    if (SummaryBandLabel(band - 1) == label) return band;
  return vocab::kNone;
}

namespace {

using Row = TextRow<8>;

Row RowOf(const Contact& c) {
  return {c.date, c.time, c.call, c.frequency, c.mode, c.qsl, c.confirmed ? "1" : "0", c.counted ? "1" : "0"};
}

constexpr Row kHeader = {"date", "time", "call", "frequency", "mode", "qsl", "confirmed", "counted"};

}  // namespace

std::vector<std::string> ContactCsvLines(const std::vector<Contact>& contacts) {
  std::vector<Row> rows{kHeader};
  rows.reserve(contacts.size() + 1);
  for (const Contact& c : contacts) rows.push_back(RowOf(c));
  return CsvLines(rows);
}

std::vector<std::string> ContactTableLines(const std::vector<Contact>& contacts) {
  std::vector<Row> rows{kHeader};
  for (const Contact& c : contacts) {
    Row row = RowOf(c);
    row[6] = c.confirmed ? "yes" : "no";
    row[7] = c.counted ? "yes" : "no";
    rows.push_back(std::move(row));
  }
  std::vector<std::string> lines = AlignedLines(rows);
  lines.push_back(std::to_string(contacts.size()) + " contacts");
  return lines;
}

}  // namespace confirm
