// Hamlog50: the call-sign index calls. The index work area holds the open
// index file, its entry count and the position of the next entry.
#include "substitute/call_index.h"
#include "substitute/host_calls.h"
#include "substitute/work_area.h"

using namespace hamlog;

// Every open of these libraries lets others read and write the same files,
// so there is no share mode to switch.
int32_t HOST_CALL SetDbsShare(int32_t) { return 0; }

int32_t HOST_CALL idx_open(const char* path, void* index_work) {
  if (!index_work) return -1;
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
  return 0;
}

// The key is the call sign up to its NUL, trailing blanks not counting; the
// length argument is not needed for that. An absent key leaves nothing to walk.
int32_t HOST_CALL idx_search(void* index_work, const char* key, int32_t) {
  if (!area::is_open(index_work, area::kIndexMagic) || !key) return 0;
  std::FILE* f = area::load_file(index_work);
  int32_t count = area::load_int(index_work, area::kCount);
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

int32_t HOST_CALL idx_next(void* index_work) {
  if (!area::is_open(index_work, area::kIndexMagic)) return 0;
  int32_t at = area::load_int(index_work, area::kNumber);
  IndexEntry entry;
  if (at >= area::load_int(index_work, area::kCount) || !read_index_entry(area::load_file(index_work), at, &entry))
    return 0;
  area::store_int(index_work, area::kNumber, at + 1);
  return entry.record;
}

int32_t HOST_CALL idx_close(void* index_work) {
  area::close_area(index_work, area::kIndexMagic);
  return 0;
}
