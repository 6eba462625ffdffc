/*
 * Builds the needed entries of both status tables and fills each unconfirmed entry with the calls
 * of counted contacts whose codes match it. It then lays the entries out as an export, window
 * lists and a count table. AddCallsWorked indexes the unconfirmed entries by trimmed code in one
 * map per kind, then reads the contacts once; the entries must not move while those maps hold
 * pointers into them. The export goes through ReplacingFile, so an old export stays until Commit
 * succeeds.
 */
#include "confirm/needed_calls.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "confirm/line_io.h"
#include "confirm/text_table.h"
#include "core/messages.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace confirm {
namespace {

// Where each unconfirmed entry of one kind stands, by its trimmed code.
using EntryByCode = std::unordered_map<std::string, NeededEntry*>;

// Empty codes and codes with no unconfirmed entry add nothing. The seen key joins code and call
// with a newline, so a second contact with the same code and call gives the same key and its call
// is not added again.
void AddCall(const EntryByCode& unconfirmed, const std::string& code, const std::string& call,
             std::unordered_set<std::string>& seen) {
  if (code.empty()) return;
  const auto found = unconfirmed.find(code);
  if (found == unconfirmed.end()) return;
  // One key per entry and call: an entry's calls are listed once each.
  if (seen.insert(code + '\n' + call).second) found->second->calls.push_back(call);
}

// Joins with single blanks: calls A and B give A B, and no calls give an empty text.
std::string JoinedCalls(const std::vector<std::string>& calls) {
  std::string joined;
  for (const std::string& call : calls) joined += (joined.empty() ? "" : " ") + call;
  return joined;
}

}  // namespace

// DX rows come before JA rows, each table in its own order.
std::vector<NeededEntry> NeededEntries(const StatusTables& tables, int band, int mode) {
  std::vector<NeededEntry> entries;
  for (const auto& [kind, table] : {std::pair{&kDxList, &tables.dx}, std::pair{&kJaList, &tables.ja}})
    for (const NeededRow& row : NeededRows(*kind, *table, band, mode)) entries.push_back({row, {}});
  return entries;
}

bool AddCallsWorked(const ContactSource& source, int band, int mode, std::vector<NeededEntry>& entries,
                    std::string& error) {
  // Every entry's calls are cleared first, so a repeated call starts afresh and new entries stay
  // without calls. Two entries of one kind with the same trimmed code leave only the later one in
  // the map.
  EntryByCode dx, ja;
  for (NeededEntry& entry : entries) {
    entry.calls.clear();
    if (entry.needed.need != Need::kUnconfirmed) continue;
    (entry.needed.kind->has_prefix ? dx : ja)[std::string(sjis::TrimBlanks(entry.needed.row->code))] = &entry;
  }
  // With nothing unconfirmed the log is not read at all.
  if (dx.empty() && ja.empty()) return true;
  ContactQuery query;
  // The query covers every code on the band and mode; matching contacts to entries happens in the
  // callback.
  query.every_code = true;
  query.band = band;
  query.mode = mode;
  std::unordered_set<std::string> seen_dx, seen_ja;
  return VisitContacts(
      source, query,
      [&](const Contact& contact) {
        // A contact that is not counted marks no cell, so its call is left out. One contact may
        // add its call to both a DX and a JA entry.
        if (!contact.counted) return;
        AddCall(dx, contact.dx_code, contact.call, seen_dx);
        AddCall(ja, contact.ja_code, contact.call, seen_ja);
      },
      error);
}

// The query holds the trimmed code alone, without the entry's kind.
ContactQuery EntryContactQuery(const NeededEntry& entry, int band, int mode) {
  ContactQuery query;
  query.code = std::string(sjis::TrimBlanks(entry.needed.row->code));
  query.band = band;
  query.mode = mode;
  return query;
}

// Bands are 1-based and labels 0-based, so band 3 takes label 2; kAllBands takes the label at
// kSavedBands.
std::string NeededBandName(int band) { return SummaryBandLabel(band == kAllBands ? kSavedBands : band - 1); }

std::string NeededModeName(int mode) { return mode == kAllModes ? "all" : vocab::ModeGroupName(mode); }

// Every row repeats the chosen band and mode names; a new entry's calls are empty.
std::vector<std::string> NeededExportLines(const std::vector<NeededEntry>& entries, int band, int mode) {
  using Row = TextRow<8>;
  std::vector<Row> rows{{"kind", "code", "prefix", "name", "need", "band", "mode", "calls"}};
  rows.reserve(entries.size() + 1);
  for (const NeededEntry& entry : entries) {
    const TextRow<5> fields = NeededFields(entry.needed);
    rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], NeededBandName(band),
                    NeededModeName(mode), JoinedCalls(entry.calls)});
  }
  return CsvLines(rows);
}

// A failed write shows only at Commit, which then returns false and leaves the old file in place.
bool WriteNeededExport(const core::FileSystem& files, const std::string& path,
                       const std::vector<std::string>& lines) {
  ReplacingFile out(files, path);
  for (const std::string& line : lines) out.WriteLine(line);
  return out.Commit();
}

// The pointers point into `entries`, so they hold only while that vector stays unchanged.
std::vector<const NeededEntry*> EntriesWith(const std::vector<NeededEntry>& entries, Need need) {
  std::vector<const NeededEntry*> with;
  for (const NeededEntry& entry : entries)
    if (entry.needed.need == need) with.push_back(&entry);
  return with;
}

std::vector<std::string> NeededWindowLines(const std::vector<NeededEntry>& entries, Need need) {
  using Row = TextRow<5>;
  const auto& h = msg::kNeededHeadings;
  // Only unconfirmed lists head a fifth column, since that column holds the calls and new entries
  // have none.
  std::vector<Row> rows{{h[0], h[1], h[2], h[3], need == Need::kUnconfirmed ? h[4] : ""}};
  for (const NeededEntry* entry : EntriesWith(entries, need)) {
    Row row = NeededFields(entry->needed);
    // The fifth field, the need, is replaced by the calls, because the list already holds a single
    // need.
    row[4] = JoinedCalls(entry->calls);
    rows.push_back(std::move(row));
  }
  return AlignedLines(rows);
}

std::vector<std::string> SummaryWindowLines(const Summary& summary) {
  using Row = TextRow<5>;
  const auto& h = msg::kCountHeadings;
  std::vector<Row> rows{{h[0], h[1], h[2], h[3], h[4]}};
  // Rows 0 to kSavedBands - 1 are single bands, and row kSavedBands is the total, so each summary
  // array must hold kSavedBands + 1 tallies.
  for (int row = 0; row <= kSavedBands; ++row) {
    const Tally& dx = summary.dx[row];
    const Tally& ja = summary.ja[row];
    rows.push_back({row == kSavedBands ? msg::kAllBands : SummaryBandLabel(row), std::to_string(dx.worked),
                    std::to_string(dx.confirmed), std::to_string(ja.worked), std::to_string(ja.confirmed)});
  }
  return AlignedLines(rows);
}

}  // namespace confirm
