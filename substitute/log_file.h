// The log file NAME.hdb: a 64-byte header, then one fixed-size slot per
// record. Record N (from 1) starts at header + (N - 1) * slot size, and the
// record count follows from the file size; a torn slot at the end of the file
// (an interrupted append) is not counted and is overwritten by the next one.
#pragma once
#include <cstdint>
#include <cstdio>

namespace hamlog {

inline constexpr int kLogHeaderSize = 64;

void make_log_header(unsigned char* header);
bool write_log_header(std::FILE* f);
bool log_header_ok(std::FILE* f);

// Number of records; 0 for a file that is not a log.
int32_t log_record_count(std::FILE* f);

// Reads record `number` (from 1) into a slot image.
bool read_slot(std::FILE* f, int32_t number, char* slot);
// The slots of records `number` to `number + count - 1` in one read: `count`
// when they were all there, else 0.
int32_t read_slots(std::FILE* f, int32_t number, int32_t count, char* slots);

// Writes a slot after the last complete record; gives its record number.
bool append_slot(std::FILE* f, const char* slot, int32_t* number);

}  // namespace hamlog
