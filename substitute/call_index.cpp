/*
 * Reads, searches and writes the on-disk call-sign index: a fixed header, then fixed-width entries
 * addressed by position, so any entry is one seek away. Lookups binary-search the file through
 * read_index_entry. write_index rebuilds a whole file from sorted entries, and insert_index_entry
 * shifts the tail of an existing file to make room for one entry.
 */
#include "substitute/call_index.h"

#include <algorithm>
#include <cstring>

#include "substitute/file_io.h"
#include "text/sjis.h"

namespace hamlog {

namespace {

constexpr char kMagic[8] = {'T', 'O', 'V', 'D', 'X', '0', '0', '1'};

void make_header(unsigned char* header) {
  std::memset(header, 0, kIndexHeaderSize);
  std::memcpy(header, kMagic, sizeof kMagic);
  // The rest of the header stays zero. index_header_ok compares all 32 bytes, so a file with
  // another magic or key width is rejected.
  store_u32(header + 8, kKeyWidth);
}

void encode_entry(const IndexEntry& entry, unsigned char* out) {
  std::memcpy(out, entry.key.data(), kKeyWidth);
  store_u32(out + kKeyWidth, static_cast<uint32_t>(entry.record));
}

bool key_less(const IndexKey& a, const IndexKey& b) { return std::memcmp(a.data(), b.data(), kKeyWidth) < 0; }

bool entry_less(const IndexEntry& a, const IndexEntry& b) {
  int order = std::memcmp(a.key.data(), b.key.data(), kKeyWidth);
  return order != 0 ? order < 0 : a.record < b.record;
}

// Binary search over the file: first position where `before(entry)` is false.
template <typename Before>
int32_t partition_point(std::FILE* f, Before before) {
  int32_t low = 0, high = index_entry_count(f);
  while (low < high) {
    int32_t mid = low + (high - low) / 2;
    IndexEntry entry;
    if (!read_index_entry(f, mid, &entry)) return high;
    if (before(entry))
      low = mid + 1;
    else
      high = mid;
  }
  return low;
}

}  // namespace

IndexKey index_key(std::string_view call) {
  // Text after the first NUL is ignored and blanks and tabs are trimmed, so " JA1ABC" gives JA1ABC
  // plus ten blanks. A call longer than 16 characters is cut.
  call = sjis::TrimBlanksAndTabs(call.substr(0, call.find('\0')));
  IndexKey key;
  key.fill(' ');
  std::memcpy(key.data(), call.data(), std::min<std::size_t>(call.size(), kKeyWidth));
  return key;
}

bool index_header_ok(std::FILE* f) {
  unsigned char expected[kIndexHeaderSize], actual[kIndexHeaderSize];
  make_header(expected);
  return read_at(f, 0, actual, sizeof actual) && std::memcmp(expected, actual, sizeof actual) == 0;
}

int32_t index_entry_count(std::FILE* f) {
  int64_t size = file_size(f);
  if (size < kIndexHeaderSize) return 0;
  // Integer division drops a trailing partial entry, and counts above INT32_MAX are clamped.
  int64_t count = (size - kIndexHeaderSize) / kEntrySize;
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

bool read_index_entry(std::FILE* f, int32_t position, IndexEntry* entry) {
  unsigned char raw[kEntrySize];
  if (position < 0 || !read_at(f, kIndexHeaderSize + int64_t(position) * kEntrySize, raw, sizeof raw)) return false;
  std::memcpy(entry->key.data(), raw, kKeyWidth);
  entry->record = static_cast<int32_t>(load_u32(raw + kKeyWidth));
  return true;
}

int32_t read_index_records(std::FILE* f, int32_t position, int32_t count, int32_t* records) {
  if (position < 0 || count <= 0) return 0;
  std::vector<unsigned char> raw(std::size_t(count) * kEntrySize);
  if (!read_at(f, kIndexHeaderSize + int64_t(position) * kEntrySize, raw.data(), raw.size())) return 0;
  for (int32_t i = 0; i < count; ++i) records[i] = static_cast<int32_t>(load_u32(&raw[std::size_t(i) * kEntrySize + kKeyWidth]));
  return count;
}

int32_t index_lower_bound(std::FILE* f, const IndexKey& key) {
  return partition_point(f, [&](const IndexEntry& e) { return key_less(e.key, key); });
}

int32_t index_upper_bound(std::FILE* f, const IndexKey& key) {
  // Entries equal to `key` lie between the lower and the upper bound, so [lower, upper) is the run
  // of one call.
  return partition_point(f, [&](const IndexEntry& e) { return !key_less(key, e.key); });
}

bool write_index(const std::string& path, std::vector<IndexEntry>& entries) {
  // Sorting by key, then by record number, gives the order the binary searches and
  // insert_index_entry assume.
  std::sort(entries.begin(), entries.end(), entry_less);
  File f = open_file(path, "wb");
  if (!f) return false;
  unsigned char header[kIndexHeaderSize];
  make_header(header);
  std::vector<unsigned char> out(entries.size() * kEntrySize);
  for (std::size_t i = 0; i < entries.size(); ++i) encode_entry(entries[i], &out[i * kEntrySize]);
  // The close result is checked too, since buffered data may only fail to reach the file at close.
  return std::fwrite(header, 1, sizeof header, f.get()) == sizeof header &&
         (out.empty() || std::fwrite(out.data(), 1, out.size(), f.get()) == out.size()) && std::fclose(f.release()) == 0;
}

bool insert_index_entry(const std::string& path, const IndexEntry& entry) {
  File f = open_file(path, "r+b");
  if (!f || !index_header_ok(f.get())) return false;
  int32_t count = index_entry_count(f.get());
  // The upper bound puts the entry after every entry with the same key, which keeps record order
  // when its record is newer than all others.
  int32_t at = index_upper_bound(f.get(), entry.key);
  // The new entry and every entry after it, written one slot further on.
  std::vector<unsigned char> moved(std::size_t(count - at + 1) * kEntrySize);
  encode_entry(entry, moved.data());
  int64_t start = kIndexHeaderSize + int64_t(at) * kEntrySize;
  if (count > at && !read_at(f.get(), start, moved.data() + kEntrySize, moved.size() - kEntrySize)) return false;
  return write_at(f.get(), start, moved.data(), moved.size()) && std::fclose(f.release()) == 0;
}

}  // namespace hamlog
