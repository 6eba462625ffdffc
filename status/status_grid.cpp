/*
 * Brings a grid back to its labelled, uncoloured state, with the corner cell left blank.
 */
#include "status/status_grid.h"

namespace status {

void ResetStatusGrid(StatusGrid& grid) {
  for (auto& row : grid.cells) row.fill(GridCell{});
  for (int band = 1; band <= vocab::kGridBandCount; ++band) grid.At(band, 0).text = vocab::BandRowLabel(band);
  for (int mode = 1; mode <= vocab::kModeCount; ++mode) grid.At(0, mode).text = vocab::ModeColumnLabel(mode);
}

}  // namespace status
