// The one-word verdict on the entry being typed: what storing it would bring
// the operator, read from the status table row of its entity or area and its
// band and mode, by the same counting as the summary (confirm/summary.h).
#pragma once
#include "confirm/status_tables.h"

namespace confirm {

enum class Verdict {
  kNothing,      // confirmed there already, or nothing to say (no row, band or mode unknown)
  kNewEntity,    // the entity or area is worked on no band of the grid
  kNewBand,      // not worked on this band in any mode
  kNewMode,      // the band is worked, not in this mode group
  kUnconfirmed,  // this band and mode are worked, not confirmed
};

// `row_number` as the lookup found it (1.., 0 for none), `band` 1..16 and
// `mode` 1..6, either of them vocab::kNone when not recognised. An entity
// never worked is new whatever its band and mode say.
Verdict EntryVerdict(const StatusTable& table, int row_number, int band, int mode);

// The word shown for a verdict; "" for kNothing.
const char* VerdictText(Verdict verdict);

}  // namespace confirm
