// What is still needed on one band and mode, each row worked and not
// confirmed with the calls worked behind it, so the operator knows whose QSL
// to chase: the lists of the summary window, their lines and their export.
#pragma once
#include <string>
#include <vector>

#include "confirm/contacts.h"
#include "confirm/needed.h"
#include "confirm/status_tables.h"
#include "confirm/summary.h"
#include "core/file_system.h"

namespace confirm {

struct NeededEntry {
  NeededRow needed;
  // An unconfirmed row's calls: those of the counted contacts behind its
  // cells, each once, in log order. A skipped contact marks no cell and is
  // left out; a new row has none.
  std::vector<std::string> calls;
};

// The needed rows of both tables on `band` and `mode` (confirm/needed.h),
// every DX entity before every area, without calls yet.
std::vector<NeededEntry> NeededEntries(const StatusTables& tables, int band, int mode);

// Gives the unconfirmed entries their calls, read from the source's log in
// one pass by the contacts rule, on the band and mode the entries were made
// for. False, with the reason in `error`, when the log cannot be read.
bool AddCallsWorked(const ContactSource& source, int band, int mode, std::vector<NeededEntry>& entries,
                    std::string& error);

// The contacts behind one entry's cells on the band and mode.
ContactQuery EntryContactQuery(const NeededEntry& entry, int band, int mode);

// The band as the lists name it: the grid's label, or "all" for kAllBands;
// the mode group's name, or "all" for kAllModes.
std::string NeededBandName(int band);
std::string NeededModeName(int mode);

// The export: "kind,code,prefix,name,need,band,mode,calls", then one line
// per entry, new and unconfirmed in the entries' order; the first five as
// tovaro-cli needed prints them, band and mode as chosen (NeededBandName,
// NeededModeName), the calls separated by blanks.
std::vector<std::string> NeededExportLines(const std::vector<NeededEntry>& entries, int band, int mode);
// Writes the lines to `path` (CR LF) the one safe way; false when it cannot.
bool WriteNeededExport(const core::FileSystem& files, const std::string& path, const std::vector<std::string>& lines);

// The window's list of the entries with `need`, as aligned lines for a
// fixed-pitch font: the headings first (kind, code, prefix, name, and the
// calls for kUnconfirmed), then one line per entry.
std::vector<std::string> NeededWindowLines(const std::vector<NeededEntry>& entries, Need need);
// The entries with `need`, in the order of their window lines.
std::vector<const NeededEntry*> EntriesWith(const std::vector<NeededEntry>& entries, Need need);

// The counts by band as aligned lines, headings first, the last line all
// bands together.
std::vector<std::string> SummaryWindowLines(const Summary& summary);

}  // namespace confirm
