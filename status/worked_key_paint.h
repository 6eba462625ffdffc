// Draws worked keys into a status grid: the mode's column label in the worked
// or confirmed colour on the own-call background. The grid is not cleared
// first.
#pragma once
#include <string>
#include <vector>

#include "status/status_grid.h"
#include "status/worked_keys.h"

namespace status {

// Each cell with a count, confirmed over worked; band 16 has no grid row.
void PaintWorkedKeys(const WorkedKeys& worked_keys, StatusGrid& grid);

// A list of keys as texts, painted in its order, so a sorted list paints a
// cell's confirmed key last. Keys without a grid cell (band 16, anything out
// of range) and keys whose flag is neither "0" nor "1" are skipped.
void PaintWorkedKeys(const std::vector<std::string>& worked_keys, StatusGrid& grid);

}  // namespace status
