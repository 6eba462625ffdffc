// A whole database: the log NAME.hdb, its call-sign index NAME.dx0 and the
// companion files NAME.dx1 to NAME.dx4, NAME.fdt and NAME.mst, which the
// logbook keeps beside every log (they hold nothing this library reads).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "substitute/call_index.h"
#include "substitute/file_io.h"
#include "substitute/log_file.h"
#include "substitute/record.h"

namespace hamlog {

inline constexpr const char* kCompanionExtensions[] = {".dx0", ".dx1", ".dx2", ".dx3", ".dx4", ".fdt", ".mst"};

// The companion of a log: its name with the ".hdb" ending (any letter case)
// replaced by `extension`; a name without that ending gets it appended.
std::string companion_path(const std::string& hdb_path, const char* extension);
inline std::string index_path(const std::string& hdb_path) { return companion_path(hdb_path, ".dx0"); }

// A test's full disk: while a file of this name lies beside a log,
// THW_append to that log fails as on a full disk, and nothing is written.
inline std::string full_disk_marker(const std::string& hdb_path) { return hdb_path + ".full"; }

// Writes a new database record by record. Refuses to replace an existing log;
// a database abandoned before finish() is removed again.
class LogWriter {
 public:
  LogWriter() = default;
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;
  ~LogWriter();

  bool open(const std::string& hdb_path, std::string* error);
  bool add(const Record& record, std::string* error);
  bool finish(std::string* error);
  int32_t count() const { return static_cast<int32_t>(entries_.size()); }

 private:
  void abandon();

  std::string path_;
  File file_;
  std::vector<IndexEntry> entries_;
  std::vector<char> buffer_;
};

// Creates an empty database with its index and companions.
bool create_database(const std::string& hdb_path, std::string* error);

int32_t count_records(const std::string& hdb_path);

// Calls `visit(number, record)` for every record in order.
template <typename Visit>
bool for_each_record(const std::string& hdb_path, Visit visit);

// Appends through an open log: the slot, then its index entry (the index is
// rebuilt when missing or out of step with the log).
bool append_to_open_log(std::FILE* log, const std::string& hdb_path, const char* slot, int32_t* number);

bool append_record(const std::string& hdb_path, const Record& record, std::string* error);

bool rebuild_index(const std::string& hdb_path, std::string* error);

// --- implementation of the template

template <typename Visit>
bool for_each_record(const std::string& hdb_path, Visit visit) {
  File f = open_file(hdb_path, "rb");
  if (!f || !log_header_ok(f.get())) return false;
  const int32_t count = log_record_count(f.get());
  constexpr int32_t kChunk = 256;  // records per read
  std::vector<char> slots(std::size_t(kChunk) * kSlotSize);
  for (int32_t first = 1; first <= count; first += kChunk) {
    const int32_t n = std::min(kChunk, count - first + 1);
    if (read_slots(f.get(), first, n, slots.data()) != n) return false;
    for (int32_t i = 0; i < n; ++i) visit(first + i, decode_slot(&slots[std::size_t(i) * kSlotSize]));
  }
  return true;
}

}  // namespace hamlog
