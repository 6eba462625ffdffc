// The progress line of the main window: how many DX entities and domestic
// areas are worked and how many confirmed, on any band of the grid and in
// any mode, counted as the summary counts its "all" row.
#pragma once
#include <string>

#include "confirm/status_tables.h"

namespace confirm {

// "DX 97/70  JA 47/46": worked/confirmed, entities first, then areas.
std::string ProgressLine(const StatusTables& tables);

}  // namespace confirm
