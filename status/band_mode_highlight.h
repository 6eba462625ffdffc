// The highlight of the entry's band row and mode column in a status grid,
// shared by the status lookup and the painters of the index scan.
#pragma once
#include "status/lookup_state.h"
#include "status/status_grid.h"

namespace status {

// What the corner says when the entry's band or mode is not recognised, or
// that its band is 10 GHz, which has no row.
inline constexpr const char* kBandNg = "Band NG";
inline constexpr const char* kModeNg = "Mode NG";
inline constexpr const char* kBandModeNg = "B , M NG";
inline constexpr const char* kBand16Corner = "10G";

// Marks the band row and mode column of the current entry in `grid`, or says
// in the corner which of them is not recognised. Band 16 has no row: it is
// recognised (a QSO on it can still be marked worked) and the corner shows
// "10G" on the highlight colour, unless an unrecognised mode takes the corner.
// Sets status_band and status_mode.
void HighlightBandMode(LookupState& lookup, StatusGrid& grid);

}  // namespace status
