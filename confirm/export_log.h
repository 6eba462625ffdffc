// The log export: every record of the logbook into the two QSO lists
// DX_cfm_01.csv and JA_cfm_01.csv of the program folder.
#pragma once
#include <array>
#include <string>

#include "build_context.h"
#include "vocabulary.h"

namespace confirm {

// Fields 1 to 14 of one record, as the library returned them (cut at the
// first NUL, not trimmed); index 0 is field 1.
using RecordFields = std::array<std::string, vocab::kLastReadField>;

// What one record contributes: the list lines (without line ends), each
// empty when the record gives none.
struct ExportLines {
  std::string dx;
  std::string ja;
};

// Classifies one record. Quotes in the fields are doubled in place first.
ExportLines ExportRecord(RecordFields& fields, const vocab::SkipMarks& skip);
// The same into lines the caller keeps, so their room is reused.
void ExportRecord(RecordFields& fields, const vocab::SkipMarks& skip, ExportLines& lines);

// Reads every record of hdb_read_path and writes both QSO lists. A database
// that does not exist and a list that cannot be created are reported and
// return false (an empty list would otherwise pass for an empty log).
bool ExportLog(BuildContext& ctx);

}  // namespace confirm
