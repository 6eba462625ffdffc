// Hamlog50: the call-sign index calls. The index work area holds the open
// index file, its entry count and the position of the next entry.
#include <algorithm>
#include <cstring>

#include "substitute/call_index.h"
#include "substitute/host_calls.h"
#include "substitute/share_modes.h"
#include "substitute/work_area.h"

using namespace hamlog;

// Every open of these libraries lets others read and write the same files;
// the mode is only kept, and noted with each open (substitute/share_modes.h).
int32_t HOST_CALL SetDbsShare(int32_t mode) {
  set_share_mode(mode);
  return 0;
}

int32_t HOST_CALL idx_open(const char* path, void* index_work) {
  if (!index_work) return -1;
  note_open(path);
  area::close_area(index_work, area::kIndexMagic);
  std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return -1;
  if (!index_header_ok(f)) {
    std::fclose(f);
    return -1;
  }
  area::open_area(index_work, area::kIndexMagic, f);
  int32_t count = index_entry_count(f);
  area::store_int(index_work, area::kCount, count);
  area::store_int(index_work, area::kNumber, count);  // nothing to walk before a search
  area::drop_ahead(index_work);
  return 0;
}

// The key is the call sign up to its NUL, trailing blanks not counting; the
// length argument is not needed for that. An absent key leaves nothing to walk.
int32_t HOST_CALL idx_search(void* index_work, const char* key, int32_t) {
  if (!area::is_open(index_work, area::kIndexMagic) || !key) return 0;
  std::FILE* f = area::load_file(index_work);
  int32_t count = area::load_int(index_work, area::kCount);
  area::drop_ahead(index_work);
  IndexKey wanted = index_key(key);
  int32_t at = index_lower_bound(f, wanted);
  IndexEntry entry;
  if (at < count && read_index_entry(f, at, &entry) && entry.key == wanted) {
    area::store_int(index_work, area::kNumber, at + 1);
    return entry.record;
  }
  area::store_int(index_work, area::kNumber, count);
  return 0;
}

// The walk reads ahead: the record numbers of the next few dozen entries wait
// in the work area, so a busy call's entries cost one read per few dozen.
int32_t HOST_CALL idx_next(void* index_work) {
  if (!area::is_open(index_work, area::kIndexMagic)) return 0;
  const int32_t at = area::load_int(index_work, area::kNumber);
  const int32_t count = area::load_int(index_work, area::kCount);
  if (at >= count) return 0;
  int32_t first = area::load_int(index_work, area::kAheadFirst);
  if (at < first || at >= first + area::load_int(index_work, area::kAheadCount)) {
    int32_t numbers[area::kAheadNumberCount];
    const int32_t ahead = std::min(area::kAheadNumberCount, count - at);
    if (read_index_records(area::load_file(index_work), at, ahead, numbers) != ahead) return 0;
    std::memcpy(area::bytes(index_work) + area::kAheadNumbers, numbers, sizeof(int32_t) * std::size_t(ahead));
    area::store_int(index_work, area::kAheadFirst, first = at);
    area::store_int(index_work, area::kAheadCount, ahead);
  }
  area::store_int(index_work, area::kNumber, at + 1);
  return area::load_int(index_work, area::kAheadNumbers + sizeof(int32_t) * std::size_t(at - first));
}

int32_t HOST_CALL idx_close(void* index_work) {
  area::close_area(index_work, area::kIndexMagic);
  return 0;
}
