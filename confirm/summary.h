// Award progress at a glance: how many entities and areas are worked and
// confirmed on each band, counted from the status tables, and which are
// still needed on one band.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "confirm/list_kind.h"
#include "confirm/status_tables.h"
#include "core/file_system.h"
#include "core/link_state.h"

namespace confirm {

// Every mode, or one mode group (1..6).
inline constexpr int kAllModes = 0;
// Every band of the grid, or one band (1..15).
inline constexpr int kAllBands = 0;

struct Tally {
  int worked = 0;     // rows with a "0" or a "1" (confirmed rows are worked too)
  int confirmed = 0;  // rows with a "1"
};

// Bands 1..15 at [band - 1], then every band at [kSavedBands].
using BandTallies = std::array<Tally, kSavedBands + 1>;

// Whether one row is worked and confirmed on `band` (1..15), or on any of
// them for kAllBands, in `mode` or every mode.
Tally RowTally(const EntityRow& row, int band, int mode);

BandTallies CountTable(const StatusTable& table, int mode);

struct Summary {
  BandTallies dx, ja;
};
Summary Summarize(const StatusTable& dx, const StatusTable& ja, int mode);

// The mode group named "CW".."SSTV", kAllModes for "", or -1 for any other text.
int SummaryModeOf(const std::string& name);

// The grid's band label, trimmed ("1.9" .. "5600"), or "all" after the last band.
std::string SummaryBandLabel(int row);

// The table as text lines: a header, then one line per band and "all".
std::vector<std::string> SummaryTableLines(const Summary& summary);
// The same as CSV lines, the header first.
std::vector<std::string> SummaryCsvLines(const Summary& summary);

// How the status lists each row in the summary: the prefix of a DX entity,
// the code of an area.
std::string SummaryRowName(const ListKind& kind, const EntityRow& row);
// The rows not worked in any mode on `band` (1..15).
std::vector<std::string> NeededOnBand(const ListKind& kind, const StatusTable& table, int band);

// The summary as a text report: the table, and when there is a current
// band, the rows still needed on it, wrapped to lines. (The summary window
// shows the same counts and lists through confirm/needed_calls.h.)
std::vector<std::string> SummaryReport(const Summary& summary, int current_band,
                                       const StatusTable& dx, const StatusTable& ja);

// The band of the current entry (1..15), or 0 when there is no entry or
// its frequency is on no band of the grid.
int CurrentGridBand(const hostlink::Entry& entry);
// The report of the status tables for the current entry, written to
// app_dir + the summary file (CR LF), the safe way (ReplacingFile). False
// when it cannot be written.
bool WriteSummaryReport(const std::string& app_dir, const StatusTables& tables, const hostlink::Entry& entry,
                        const core::FileSystem& files = core::PlatformFileSystem());

// Reads the kind's status file under app_dir for counting: every line must
// carry its fields, and a cell is worked or confirmed only when it holds
// "0" or "1" after trimming. False, with `error` saying why, when the file
// is missing, unreadable, empty or damaged.
bool ReadStatusForSummary(const core::FileSystem& files, const std::string& app_dir, const ListKind& kind,
                          StatusTable& table, std::string& error);

}  // namespace confirm
