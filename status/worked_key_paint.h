// Draws a list of worked keys into a status grid: the mode's column label in
// the worked or confirmed colour on the own-call background. The grid is not
// cleared first, and a sorted list paints a cell's confirmed key last.
#pragma once
#include <string>
#include <vector>

#include "status/status_grid.h"

namespace status {

// Keys without a grid cell (band 16, anything out of range) and keys whose
// flag is neither "0" nor "1" are skipped.
void PaintWorkedKeys(const std::vector<std::string>& worked_keys, StatusGrid& grid);

}  // namespace status
