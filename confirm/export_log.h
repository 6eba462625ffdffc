// The log export: every record of the logbook into the two QSO lists
// DX_cfm_01.csv and JA_cfm_01.csv of the program folder.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "confirm/build_context.h"
#include "core/mode_memo.h"
#include "core/vocabulary.h"

namespace confirm {

// Fields 1 to 14 of one record, as the library returned them (cut at the
// first NUL, not trimmed); index 0 is field 1.
using RecordFields = std::array<std::string, vocab::kLastReadField>;
// The same, seen where the library wrote them.
using FieldTexts = std::array<std::string_view, vocab::kLastReadField>;

// What one record contributes: the list lines (without line ends), each
// empty when the record gives none.
struct ExportLines {
  std::string dx;
  std::string ja;
};

// What classifying one record leaves for the next to reuse: the lines,
// room for fields whose quotes are doubled, and the mode groups met.
struct ExportScratch {
  ExportLines lines;
  std::string entity, marks, clean;
  vocab::ModeMemo modes;
};

// What one record counts for in the confirmation lists and so in the status:
// the DX entity and the domestic area whose cells it marks (each empty when
// it names none; a Japanese station's record with an area code counts for
// the DX entity "500A" too), the band and mode of the cells, and whether the
// QSO is confirmed. The codes are blank-padded or not as the record has them.
struct CountedQso {
  std::string_view dx;
  std::string_view ja;
  int band = vocab::kNone;
  int mode = vocab::kNone;
  bool confirmed = false;
};

// The fields CountQso reads: the call, frequency, mode, entity code and QSL
// marks. The export measures only these of the fields it fetches.
constexpr bool IsCountedField(int field) {
  return field == vocab::kCall || field == vocab::kFrequency || field == vocab::kMode ||
         field == vocab::kEntityCode || field == vocab::kQslMarks;
}

// The one rule for whether and where a record counts, which the build's
// export and the live mark of a stored contact share: false when its QSL
// marks are in a skip set, or its band (by the full frequency value) or its
// mode group is outside the vocabulary. Quotes in the fields count doubled,
// as they stand in the lists; the codes point into `fields` or `scratch`.
bool CountQso(const FieldTexts& fields, const vocab::SkipMarks& skip, ExportScratch& scratch, CountedQso& counted);

// Classifies one record into scratch.lines by CountQso.
void ExportRecord(const FieldTexts& fields, const vocab::SkipMarks& skip, ExportScratch& scratch);
// The same for a single record.
ExportLines ExportRecord(const RecordFields& fields, const vocab::SkipMarks& skip);

// Reads every record of hdb_read_path and writes both QSO lists. No database
// set, one that does not exist or that the library cannot open or read, and
// a list that cannot be created are reported and return false (an empty list
// would otherwise pass for an empty log).
bool ExportLog(BuildContext& ctx);

}  // namespace confirm
