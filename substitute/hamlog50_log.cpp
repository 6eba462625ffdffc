// Hamlog50: the log calls. Results: 0 done, -1 not done (counts and record
// numbers where the call gives one).
#include <cstring>
#include <string>

#include "substitute/database.h"
#include "substitute/host_calls.h"
#include "substitute/log_file.h"
#include "substitute/share_modes.h"
#include "substitute/work_area.h"

using namespace hamlog;

namespace {

std::FILE* open_log(const char* path, const char* mode) {
  if (!path) return nullptr;
  std::FILE* f = std::fopen(path, mode);
  if (f && !log_header_ok(f)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

}  // namespace

int32_t HOST_CALL dbf_open(const char* path, void* db_work) {
  if (!db_work) return -1;
  note_open(path);
  area::close_area(db_work, area::kDbMagic);
  std::FILE* f = open_log(path, "rb");
  if (!f) return -1;
  area::open_area(db_work, area::kDbMagic, f);
  return 0;
}

int32_t HOST_CALL dbf_rcount(void* db_work) {
  if (!area::is_open(db_work, area::kDbMagic)) return 0;
  return log_record_count(area::load_file(db_work));
}

int32_t HOST_CALL dbf_close(void* db_work) {
  area::close_area(db_work, area::kDbMagic);
  return 0;
}

// A buffer still open from an earlier HamlogOpen is closed first, so a caller
// that skipped HamlogClose does not keep the log locked.
int32_t HOST_CALL HamlogOpen(int32_t, void* record_buffer, const char* path, int32_t) {
  if (!record_buffer) return -1;
  note_open(path);
  area::close_area(record_buffer, area::kRecordMagic);
  if (!path || std::strlen(path) >= area::kPathSize) return -1;
  std::FILE* f = open_log(path, "r+b");
  if (!f) f = open_log(path, "rb");  // a read-only log can still be read
  if (!f) return -1;
  area::open_area(record_buffer, area::kRecordMagic, f);
  std::memset(area::bytes(record_buffer) + area::kPath, 0, area::kPathSize);
  std::memcpy(area::bytes(record_buffer) + area::kPath, path, std::strlen(path));
  clear_slot(area::slot(record_buffer));
  return 0;
}

int32_t HOST_CALL HamlogClose(void* record_buffer, int32_t) {
  area::close_area(record_buffer, area::kRecordMagic);
  return 0;
}

namespace {

// Reading the log in order (a full export) reads ahead: the slots of the next
// few records wait in the record buffer, one read for several records. A
// record read out of order is read alone.
bool read_record(void* record_buffer, int32_t number, char* slot) {
  const int32_t first = area::load_int(record_buffer, area::kAheadFirst);
  const int32_t held = area::load_int(record_buffer, area::kAheadCount);
  char* ahead = area::bytes(record_buffer) + area::kAheadSlots;
  if (number < first || number >= first + held) {
    std::FILE* log = area::load_file(record_buffer);
    area::drop_ahead(record_buffer);
    const bool in_order = held > 0 && number == first + held;
    int32_t got = in_order ? read_slots(log, number, area::kAheadSlotCount, ahead) : 0;
    if (got == 0) got = read_slots(log, number, 1, ahead);
    if (got == 0) return false;
    area::store_int(record_buffer, area::kAheadFirst, number);
    area::store_int(record_buffer, area::kAheadCount, got);
    return read_record(record_buffer, number, slot);
  }
  std::memcpy(slot, ahead + std::size_t(number - first) * kSlotSize, kSlotSize);
  return true;
}

}  // namespace

int32_t HOST_CALL THW_read(void* record_buffer, int32_t record_number, int32_t) {
  if (!area::is_open(record_buffer, area::kRecordMagic)) return -1;
  char* slot = area::slot(record_buffer);
  if (!read_record(record_buffer, record_number, slot)) {
    clear_slot(slot);
    area::store_int(record_buffer, area::kNumber, 0);
    return -1;
  }
  area::store_int(record_buffer, area::kNumber, record_number);
  return 0;
}

int32_t HOST_CALL THW_append(void* record_buffer, int32_t, int32_t*) {
  if (!area::is_open(record_buffer, area::kRecordMagic)) return -1;
  std::string path(area::bytes(record_buffer) + area::kPath);
  if (file_exists(full_disk_marker(path))) return -1;  // a test's full disk
  int32_t number = 0;
  area::drop_ahead(record_buffer);
  if (!append_to_open_log(area::load_file(record_buffer), path, area::slot(record_buffer), &number)) return -1;
  area::store_int(record_buffer, area::kNumber, number);
  return 0;
}
