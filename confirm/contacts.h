// The contacts behind a cell of the status: the QSOs of one entity or area
// (or one call) on a band and mode group, each with whether it counts and is
// confirmed by the rule the build marks the cells with, so that the list
// and the cell can never disagree.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "confirm/export_log.h"
#include "confirm/status_tables.h"
#include "confirm/summary.h"
#include "confirm/text_table.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/vocabulary.h"

namespace confirm {

// Which cells: those of one code as the status rows hold it (trimmed), or
// of one call (trimmed) when the code is empty, or of every code and call
// when `every_code` is set; on one grid band (1..15) or kAllBands, in one
// mode group (1..6) or kAllModes.
struct ContactQuery {
  std::string code;
  std::string call;
  int band = kAllBands;
  int mode = kAllModes;
  bool every_code = false;
};

struct Contact {
  long record = 0;  // its number in the log
  std::string date, time, call, frequency, mode, qsl;
  int band = vocab::kNone;  // the cell's band and mode group
  int mode_group = vocab::kNone;
  bool confirmed = false;  // the received mark says so
  bool counted = false;    // not left out by the skip marks: it marks its cell
  // The codes of the DX and the domestic row it lies behind, as the status
  // rows hold them (trimmed); empty when it names none.
  std::string dx_code, ja_code;
};

// Whether the record lies behind one of the queried cells, and if so the
// contact (its record number left to the caller). A record whose band or
// mode lies outside the grid is behind no cell; one caught by the skip marks
// is behind the cell it would mark, not counted.
bool ContactOf(const FieldTexts& fields, const vocab::SkipMarks& skip, const ContactQuery& query,
               ExportScratch& scratch, Contact& contact);

// Where the contacts are read: the database at `hdb_path` through the
// session's work areas, with the skip marks and mode groups of the build.
struct ContactSource {
  host::LogbookSession session;
  std::string hdb_path;
  vocab::SkipMarks skip;
  const vocab::ModeGroups& modes;
};

// Each queried contact in log order, handed to `visit` in one pass over the
// log. False, with the reason in `error` (Shift-JIS), when the database is
// missing or cannot be opened or read.
bool VisitContacts(const ContactSource& source, const ContactQuery& query,
                   const std::function<void(const Contact&)>& visit, std::string& error);
// The program's snapshot at `snapshot` through `session`, counted with the
// skip marks the settings hold now and the operator's mode groups, as a
// build counts them.
ContactSource SnapshotContacts(const host::LogbookSession& session, const std::string& snapshot,
                               const core::Settings& settings, const vocab::ModeGroups& modes);

// The queried contacts in log order, collected (see VisitContacts).
bool ReadContacts(const ContactSource& source, const ContactQuery& query, std::vector<Contact>& contacts,
                  std::string& error);

// Narrows `query` to the cell of a status grid at `row` (its band) and `col`
// (its mode group); false for the corner, the headings and any place off
// the grid, which stand for no contacts.
bool QueryOfCell(int row, int col, ContactQuery& query);

// What the queried contacts are called (Shift-JIS): the code and name of the
// entity or area as its status row holds them (the code alone when no row
// has it), or the call; then the band and the mode group.
std::string ContactsTitle(const ContactQuery& query, const StatusTables& tables);

// The grid band (1..15) of a band label as the grid shows it ("1.9" ..
// "5600"), or vocab::kNone.
int GridBandOfLabel(std::string_view label);

// "date,time,call,frequency,mode,qsl,confirmed,counted", then one line per
// contact; fields holding a comma or a quote are quoted.
std::vector<std::string> ContactCsvLines(const std::vector<Contact>& contacts);
// The same as a table for reading, its columns aligned.
std::vector<std::string> ContactTableLines(const std::vector<Contact>& contacts);

}  // namespace confirm
