/*
 * Creates, extends and reindexes a log database: the .hdb log, its .dx0 call index and the
 * companion files. LogWriter builds a new database in order: open creates the log and writes its
 * header, each add writes one encoded slot and collects its index entry, and finish closes the log
 * and then writes the index and companions. After open has created the log, a write failure calls
 * abandon, which deletes the log and every companion name. append_to_open_log adds one slot to an
 * existing log, then inserts a single index entry when the index is in step, else rebuilds the
 * index from every record.
 */
#include "substitute/database.h"

#include <cstring>

#include "substitute/log_file.h"

namespace hamlog {

namespace {

bool ends_with_hdb(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  // Folds ASCII capitals to lower case so the check ignores letter case, e.g. "LOG.HDB" gives the
  // tail ".hdb".
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return tail == ".hdb";
}

// The field table, for people looking at a database folder.
std::string field_table_text() {
  std::string text = "field,offset,width\r\n";
  // One CSV row per field 1 to kFieldCount: number, offset and width, with CR LF line ends.
  for (int f = 1; f <= kFieldCount; ++f)
    text += std::to_string(f) + "," + std::to_string(field_offset(f)) + "," + std::to_string(kFieldWidth[f]) + "\r\n";
  return text;
}

bool write_text_file(const std::string& path, const std::string& text) {
  File f = open_file(path, "wb");
  // The fclose result counts because buffered bytes reach the file only at close; release hands
  // the stream to fclose so File does not close it again.
  return f && std::fwrite(text.data(), 1, text.size(), f.get()) == text.size() && std::fclose(f.release()) == 0;
}

// dx1 to dx4 are further (empty) indexes, fdt the field table, mst a marker.
bool write_companions(const std::string& hdb_path) {
  // An empty list, so dx1 to dx4 are written as indexes with no entries.
  std::vector<IndexEntry> none;
  for (const char* ext : {".dx1", ".dx2", ".dx3", ".dx4"})
    if (!write_index(companion_path(hdb_path, ext), none)) return false;
  return write_text_file(companion_path(hdb_path, ".fdt"), field_table_text()) &&
         write_text_file(companion_path(hdb_path, ".mst"), "Hamlog substitute log\r\n");
}

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

std::string companion_path(const std::string& hdb_path, const char* extension) {
  // E.g. "a/Log.HDB" with ".dx0" gives "a/Log.dx0", while "a/log" gives "a/log.dx0".
  if (ends_with_hdb(hdb_path)) return hdb_path.substr(0, hdb_path.size() - 4) + extension;
  return hdb_path + extension;
}

LogWriter::~LogWriter() {
  // file_ is still set only between a successful open and the end of finish, so a writer dropped
  // in that window deletes what it wrote.
  if (file_) abandon();
}

void LogWriter::abandon() {
  // The stream is closed before the removals; every companion name is removed, written or not, and
  // failed removals are ignored.
  file_.reset();
  std::remove(path_.c_str());
  for (const char* ext : kCompanionExtensions) std::remove(companion_path(path_, ext).c_str());
}

bool LogWriter::open(const std::string& hdb_path, std::string* error) {
  // Refused before path_ is set, so abandon can never delete an existing log.
  if (file_exists(hdb_path)) return fail(error, hdb_path + ": already exists; remove it first");
  path_ = hdb_path;
  file_ = open_file(hdb_path, "wb");
  if (!file_) return fail(error, hdb_path + ": cannot create");
  // setvbuf must come before any I/O on the stream, hence before the header; buffer_ stays alive
  // until the stream is closed.
  buffer_.resize(1 << 20);
  std::setvbuf(file_.get(), buffer_.data(), _IOFBF, buffer_.size());
  if (!write_log_header(file_.get())) {
    abandon();
    return fail(error, hdb_path + ": cannot write");
  }
  return true;
}

bool LogWriter::add(const Record& record, std::string* error) {
  char slot[kSlotSize];
  encode_slot(record, slot);
  if (std::fwrite(slot, 1, kSlotSize, file_.get()) != kSlotSize) {
    abandon();
    return fail(error, path_ + ": cannot write");
  }
  // count() is the number of entries so far, so the first record gets number 1, the second 2, and
  // so on.
  entries_.push_back({index_key(record.field[1]), count() + 1});
  return true;
}

bool LogWriter::finish(std::string* error) {
  // Short-circuit order: the log is closed first so its buffered slots are on disk before the
  // index and companions are written; after release, abandon only deletes files.
  bool ok = std::fclose(file_.release()) == 0 && write_index(index_path(path_), entries_) && write_companions(path_);
  if (!ok) {
    abandon();
    return fail(error, path_ + ": cannot write the database files");
  }
  return true;
}

bool create_database(const std::string& hdb_path, std::string* error) {
  LogWriter writer;
  // Open and finish with no add in between: a header-only log and an index with no entries.
  return writer.open(hdb_path, error) && writer.finish(error);
}

int32_t count_records(const std::string& hdb_path) {
  File f = open_file(hdb_path, "rb");
  // A log that cannot be opened counts as 0 records.
  return f ? log_record_count(f.get()) : 0;
}

bool rebuild_index(const std::string& hdb_path, std::string* error) {
  std::vector<IndexEntry> entries;
  // for_each_record passes numbers from 1 in log order, so entries match the slots.
  bool read = for_each_record(hdb_path, [&](int32_t n, const Record& r) { entries.push_back({index_key(r.field[1]), n}); });
  if (!read) return fail(error, hdb_path + ": cannot read");
  if (!write_index(index_path(hdb_path), entries)) return fail(error, index_path(hdb_path) + ": cannot write");
  return true;
}

bool append_to_open_log(std::FILE* log, const std::string& hdb_path, const char* slot, int32_t* number) {
  if (!append_slot(log, slot, number)) return false;
  std::string dx0 = index_path(hdb_path);
  File index = open_file(dx0, "rb");
  // In step means the index holds exactly the records before the new one: new record 42 needs 41
  // entries. The index is closed before either branch writes it.
  bool in_step = index && index_header_ok(index.get()) && index_entry_count(index.get()) == *number - 1;
  index.reset();
  if (in_step) return insert_index_entry(dx0, {index_key(slot_field(slot, 1)), *number});
  // No error pointer, so the rebuild's message is dropped and the caller sees only the failure.
  return rebuild_index(hdb_path, nullptr);
}

bool append_record(const std::string& hdb_path, const Record& record, std::string* error) {
  File log = open_file(hdb_path, "r+b");
  if (!log) return fail(error, hdb_path + ": cannot open");
  char slot[kSlotSize];
  encode_slot(record, slot);
  int32_t number = 0;
  // The slot takes the same path as an append through an open log: slot first, then its index
  // entry.
  if (!append_to_open_log(log.get(), hdb_path, slot, &number)) return fail(error, hdb_path + ": cannot append");
  return true;
}

}  // namespace hamlog
