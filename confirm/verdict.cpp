/*
 * Narrows from the row to its band to its mode, calling RowTally at each step and stopping at the
 * first level not worked. An out-of-range row number, band or mode yields kNothing at the point
 * where it is first needed.
 */
#include "confirm/verdict.h"

#include "confirm/summary.h"
#include "core/messages.h"

namespace confirm {

Verdict EntryVerdict(const StatusTable& table, int row_number, int band, int mode) {
  // row_number is 1-based, so 0 or anything past the last row means no row.
  if (row_number < 1 || static_cast<std::size_t>(row_number) > table.rows.size()) return Verdict::kNothing;
  const EntityRow& row = table.rows[row_number - 1];
  // Tested before band and mode are checked, so an unrecognised band still yields kNewEntity.
  if (!RowTally(row, kAllBands, kAllModes).worked) return Verdict::kNewEntity;
  if (band < 1 || band > kTableBands) return Verdict::kNothing;
  if (!RowTally(row, band, kAllModes).worked) return Verdict::kNewBand;
  if (mode < 1 || mode > kTableModes) return Verdict::kNothing;
  const Tally slot = RowTally(row, band, mode);
  if (!slot.worked) return Verdict::kNewMode;
  // Worked in this exact band and mode: the only verdict left is whether a confirmation is still
  // missing.
  return slot.confirmed ? Verdict::kNothing : Verdict::kUnconfirmed;
}

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::kNewEntity: return msg::kVerdictNewEntity;
    case Verdict::kNewBand: return msg::kVerdictNewBand;
    case Verdict::kNewMode: return msg::kVerdictNewMode;
    case Verdict::kUnconfirmed: return msg::kVerdictUnconfirmed;
    case Verdict::kNothing: break;
  }
  return "";
}

}  // namespace confirm
