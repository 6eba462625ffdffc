/*
 * Reads, writes and edits the two special call-sign tables. Lines come in through ReadTableFile
 * and ParseEntryLine and go out through EntryLine and WriteTableFile, and LoadSpecialTables feeds
 * both files into status::SpecialTables for lookup. The editors' list stays in CallOrder, a
 * case-folded comparison, so RegisterEntry can find its place by binary search once SortEntries
 * has run.
 */
#include "tables/special_table.h"

#include <algorithm>

#include "confirm/line_io.h"
#include "core/names.h"
#include "text/fields.h"
#include "text/sjis.h"

namespace tables {

namespace {

std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  // A field past the end of the split line reads as empty, so a line holding only a call gives an
  // empty code, prefix and name.
  return i < fields.size() ? std::string(sjis::TrimBlanks(fields[i])) : std::string();
}

bool CallOrder(const DxSpecial& a, const DxSpecial& b) { return sjis::LessNoCase(a.call, b.call); }

}  // namespace

std::string TableFilePath(vocab::EntityKind kind, const std::string& app_dir) {
  return app_dir + (kind == vocab::EntityKind::kDx ? names::kDxSpecialFile : names::kJaSpecialFile);
}

DxSpecial ParseEntryLine(vocab::EntityKind kind, std::string_view line) {
  // A domestic line is its call alone: the whole line, trimmed, with any commas kept.
  if (kind == vocab::EntityKind::kJa) return DxSpecial{std::string(sjis::TrimBlanks(line)), {}, {}, {}};
  const std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kPlain);
  return DxSpecial{Field(fields, 0), Field(fields, 1), Field(fields, 2), Field(fields, 3)};
}

std::string EntryLine(vocab::EntityKind kind, const DxSpecial& entry) {
  if (kind == vocab::EntityKind::kJa) return entry.call;
  return entry.call + ',' + entry.code + ',' + entry.prefix + ',' + entry.name;
}

std::vector<DxSpecial> ReadTableFile(const core::FileSystem& files, vocab::EntityKind kind, const std::string& path) {
  std::vector<DxSpecial> entries;
  confirm::LineReader reader(files, path);
  std::string_view line;
  while (reader.Next(line)) {
    if (sjis::IsBlank(line)) continue;  // would list an empty call sign
    entries.push_back(ParseEntryLine(kind, line));
  }
  return entries;
}

bool WriteTableFile(const core::FileSystem& files, vocab::EntityKind kind, const std::string& path,
                    const std::vector<DxSpecial>& entries) {
  confirm::ReplacingFile writer(files, path);
  // When the temporary file cannot be opened, nothing is written and the table stays as it was.
  if (!writer.is_open()) return false;
  for (const DxSpecial& entry : entries) writer.WriteLine(EntryLine(kind, entry));
  return writer.Commit();
}

status::SpecialTables LoadSpecialTables(const core::FileSystem& files, const std::string& app_dir) {
  status::SpecialTables tables;
  for (const DxSpecial& e : ReadTableFile(files, vocab::EntityKind::kDx, TableFilePath(vocab::EntityKind::kDx, app_dir))) {
    // Stops at the first entry the lookup refuses, and later entries are not offered.
    if (!status::AddDxSpecial(tables, e.call, e.code, e.prefix, e.name)) break;
  }
  for (const DxSpecial& e : ReadTableFile(files, vocab::EntityKind::kJa, TableFilePath(vocab::EntityKind::kJa, app_dir))) {
    if (!status::AddJaSpecial(tables, e.call)) break;
  }
  return tables;
}

void SortEntries(std::vector<DxSpecial>& entries) { std::stable_sort(entries.begin(), entries.end(), CallOrder); }

bool RegisterEntry(std::vector<DxSpecial>& entries, const DxSpecial& entry, std::size_t* at) {
  // The duplicate test compares exactly while the order folds case, so "ab" and "AB" can both be
  // listed.
  auto listed = std::find_if(entries.begin(), entries.end(), [&](const DxSpecial& e) { return e.call == entry.call; });
  if (listed != entries.end()) {
    if (at) *at = static_cast<std::size_t>(listed - entries.begin());
    return false;
  }
  // upper_bound needs the list in CallOrder. It places a new call after any call equal to it once
  // case is folded, so "AB" goes after "ab".
  auto place = std::upper_bound(entries.begin(), entries.end(), entry, CallOrder);
  if (at) *at = static_cast<std::size_t>(place - entries.begin());
  entries.insert(place, entry);
  return true;
}

bool DeleteEntry(std::vector<DxSpecial>& entries, std::size_t index) {
  // An index at or past the end leaves the list unchanged.
  if (index >= entries.size()) return false;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace tables
