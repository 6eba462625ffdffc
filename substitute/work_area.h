// Everything the libraries keep between calls lives in the caller's work
// areas, at fixed offsets, so several opens at once stay apart and the record
// buffer means the same to both libraries. The caller's memory carries no
// alignment promise: scalars go in and out through memcpy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/host_api.h"
#include "substitute/record.h"

namespace hamlog::area {

inline constexpr std::size_t kMagic = 0;    // 8 bytes: which kind of area, and open
inline constexpr std::size_t kHandle = 8;   // 8 bytes: the open FILE*
inline constexpr std::size_t kNumber = 16;  // int32: record number / index position
inline constexpr std::size_t kCount = 20;   // int32: index entry count
// Both read ahead into the areas' spare room when they are read in order:
// the first record number / index position held there, and how many.
inline constexpr std::size_t kAheadFirst = 24;  // int32
inline constexpr std::size_t kAheadCount = 28;  // int32
// Index work area only: the record numbers of the entries that follow.
inline constexpr std::size_t kAheadNumbers = 32;
inline constexpr int32_t kAheadNumberCount = static_cast<int32_t>((host::kIndexWorkSize - kAheadNumbers) / 4);
// Record buffer only:
inline constexpr std::size_t kPath = 32;  // the log's path, NUL-terminated
inline constexpr std::size_t kPathSize = 1024;
inline constexpr std::size_t kSlot = kPath + kPathSize;  // the current record's slot image
inline constexpr std::size_t kAheadSlots = kSlot + kSlotSize;  // the slots of the records that follow
inline constexpr int32_t kAheadSlotCount = static_cast<int32_t>((host::kRecordBufferSize - kAheadSlots) / kSlotSize);

static_assert(sizeof(std::FILE*) <= 8);
static_assert(kAheadSlotCount >= 1 && kAheadNumberCount >= 1);
static_assert(kCount + 4 <= host::kIndexWorkSize && kCount + 4 <= host::kDbWorkSize);

inline constexpr char kDbMagic[8] = {'T', 'O', 'V', 'D', 'B', 'W', 'A', '1'};
inline constexpr char kRecordMagic[8] = {'T', 'O', 'V', 'R', 'E', 'C', 'B', '1'};
inline constexpr char kIndexMagic[8] = {'T', 'O', 'V', 'I', 'D', 'X', 'W', '1'};

inline char* bytes(void* area) { return static_cast<char*>(area); }

inline bool is_open(const void* area, const char (&magic)[8]) {
  return area && std::memcmp(area, magic, 8) == 0;
}

inline int32_t load_int(const void* area, std::size_t offset) {
  int32_t v;
  std::memcpy(&v, static_cast<const char*>(area) + offset, sizeof v);
  return v;
}

inline void store_int(void* area, std::size_t offset, int32_t v) { std::memcpy(bytes(area) + offset, &v, sizeof v); }

inline std::FILE* load_file(const void* area) {
  std::FILE* f;
  std::memcpy(&f, static_cast<const char*>(area) + kHandle, sizeof f);
  return f;
}

// Marks the area open on `f`.
inline void open_area(void* area, const char (&magic)[8], std::FILE* f) {
  std::memset(area, 0, kPath);
  std::memcpy(area, magic, 8);
  std::memcpy(bytes(area) + kHandle, &f, sizeof f);
}

// Closes the file of an open area and marks it closed.
inline void close_area(void* area, const char (&magic)[8]) {
  if (!is_open(area, magic)) return;
  if (std::FILE* f = load_file(area)) std::fclose(f);
  std::memset(area, 0, kPath);
}

inline char* slot(void* record_buffer) { return bytes(record_buffer) + kSlot; }

// Forgets what was read ahead.
inline void drop_ahead(void* area) { store_int(area, kAheadCount, 0); }

}  // namespace hamlog::area
