/*
 * Builds, checks and extends the log file. The expected header is rebuilt from the slot layout in
 * record.h on every check, so a file written under another layout fails the comparison and counts
 * as no log. The record count comes from the file size, and an append writes at the slot that
 * count points to.
 */
#include "substitute/log_file.h"

#include <cstring>

#include "substitute/file_io.h"
#include "substitute/record.h"

namespace hamlog {

namespace {
constexpr char kMagic[8] = {'T', 'O', 'V', 'H', 'D', 'B', '0', '1'};
}

void make_log_header(unsigned char* header) {
  std::memset(header, 0, kLogHeaderSize);
  std::memcpy(header, kMagic, sizeof kMagic);
  store_u32(header + 8, kSlotSize);
  store_u32(header + 12, kFieldCount);
  // Field widths fill bytes 16 to 31, one byte each, with field f at byte 15 + f.
  for (int f = 1; f <= kFieldCount; ++f) header[15 + f] = static_cast<unsigned char>(kFieldWidth[f]);
}

bool write_log_header(std::FILE* f) {
  unsigned char header[kLogHeaderSize];
  make_log_header(header);
  return write_at(f, 0, header, sizeof header);
}

bool log_header_ok(std::FILE* f) {
  unsigned char expected[kLogHeaderSize], actual[kLogHeaderSize];
  make_log_header(expected);
  return read_at(f, 0, actual, sizeof actual) && std::memcmp(expected, actual, sizeof actual) == 0;
}

int32_t log_record_count(std::FILE* f) {
  if (!f || !log_header_ok(f)) return 0;
  int64_t size = file_size(f);
  if (size < kLogHeaderSize) return 0;
  // Integer division drops a torn tail: a size of 64 + 650 gives 2 records, and the 50 leftover
  // bytes are ignored.
  int64_t count = (size - kLogHeaderSize) / kSlotSize;
  // Clamped so that a file of more than INT32_MAX slots still gives a positive count.
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

bool read_slot(std::FILE* f, int32_t number, char* slot) { return read_slots(f, number, 1, slot) == 1; }

int32_t read_slots(std::FILE* f, int32_t number, int32_t count, char* slots) {
  // A slot past the end reads short and fails; no header check per read,
  // because a full export reads every record.
  if (!f || number < 1 || count < 1) return 0;
  const bool read = read_at(f, kLogHeaderSize + int64_t(number - 1) * kSlotSize, slots, std::size_t(count) * kSlotSize);
  return read ? count : 0;
}

bool append_slot(std::FILE* f, const char* slot, int32_t* number) {
  if (!f || !log_header_ok(f)) return false;
  int32_t count = log_record_count(f);
  // Flushed before the number is reported, so a later size-based count sees the new record.
  if (!write_at(f, kLogHeaderSize + int64_t(count) * kSlotSize, slot, kSlotSize) || std::fflush(f) != 0)
    return false;
  *number = count + 1;
  return true;
}

}  // namespace hamlog
