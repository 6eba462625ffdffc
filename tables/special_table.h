// The special call-sign tables as files and as the editors keep them.
//
// Call_set_DX.txt holds one entry a line: call sign, code, entity prefix and
// entity name, joined by commas; Call_set_JA.txt one call sign a line. Both
// are Shift-JIS with CR LF line ends and stand in call-sign order, letter case
// folded. An entry is a status::DxSpecial; a domestic entry uses its call
// alone.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "status/special_lookup.h"

namespace tables {

using status::DxSpecial;

// The file of a table, in the program folder `app_dir`.
std::string TableFilePath(vocab::EntityKind kind, const std::string& app_dir);

// One entry from one line: the fields split at commas, blanks around each
// dropped; missing fields stay empty.
DxSpecial ParseEntryLine(vocab::EntityKind kind, std::string_view line);
// The line written for an entry: the code as the fetch found it, trailing
// blanks included.
std::string EntryLine(vocab::EntityKind kind, const DxSpecial& entry);

// Every entry of a table file in file order. A missing file gives none;
// blank lines are skipped, and a last line without its line end still counts.
std::vector<DxSpecial> ReadTableFile(const core::FileSystem& files, vocab::EntityKind kind, const std::string& path);

// Writes the entries in their order through a temporary file that then
// replaces the table: a write that fails leaves the old file as it was.
bool WriteTableFile(const core::FileSystem& files, vocab::EntityKind kind, const std::string& path,
                    const std::vector<DxSpecial>& entries);

// The tables the call-sign window and the entry watcher look calls up in:
// the first status::kSpecialCapacity entries of each file.
status::SpecialTables LoadSpecialTables(const core::FileSystem& files, const std::string& app_dir);

// ---- The editors' entry list, kept in call-sign order

// Orders entries as the sorted list shows them; equal calls keep their order.
void SortEntries(std::vector<DxSpecial>& entries);
// Adds the entry at its place unless an entry with exactly this call sign is
// listed; false when it was listed (nothing changes then). Returns its
// position through `at` either way.
bool RegisterEntry(std::vector<DxSpecial>& entries, const DxSpecial& entry, std::size_t* at = nullptr);
// Removes the entry at `index`; false when there is none.
bool DeleteEntry(std::vector<DxSpecial>& entries, std::size_t index);
// True when the table holds entries the lookup will not see.
constexpr bool BeyondLookup(std::size_t count) { return count > status::kSpecialCapacity; }

}  // namespace tables
