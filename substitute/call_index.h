// The call-sign index NAME.dx0: a 32-byte header, then entries of a key (the
// call sign, blank-padded) and a record number, sorted by key and, within a
// key, by record number. The entry count follows from the file size.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hamlog {

inline constexpr int kKeyWidth = 16;  // the width of field 1
inline constexpr int kIndexHeaderSize = 32;
inline constexpr int kEntrySize = kKeyWidth + 4;

using IndexKey = std::array<char, kKeyWidth>;

struct IndexEntry {
  IndexKey key;
  int32_t record;
};

// The key of a call sign: trimmed, blank-padded, cut to the key width.
IndexKey index_key(std::string_view call);

bool index_header_ok(std::FILE* f);
int32_t index_entry_count(std::FILE* f);
bool read_index_entry(std::FILE* f, int32_t position, IndexEntry* entry);
// The record numbers of the `count` entries from `position` on, in one read;
// `count` when they were all there, else 0.
int32_t read_index_records(std::FILE* f, int32_t position, int32_t count, int32_t* records);

// Position of the first entry whose key is not less (lower) / greater (upper)
// than `key`.
int32_t index_lower_bound(std::FILE* f, const IndexKey& key);
int32_t index_upper_bound(std::FILE* f, const IndexKey& key);

// Sorts the entries and writes a whole index file.
bool write_index(const std::string& path, std::vector<IndexEntry>& entries);

// Adds one entry for a record newer than every record in the index.
bool insert_index_entry(const std::string& path, const IndexEntry& entry);

}  // namespace hamlog
