// What the status lookups work on: the entry the grids show (the entry typed
// in the logbook, or a special call the operator chose on the call-sign
// window) and where the last lookup found it: its row in the status table
// (status_row, 0 for none) and its band and mode indexes (status_band,
// status_mode). The lookups own it; the link hands them its entry.
#pragma once
#include "core/link_state.h"

namespace status {

struct LookupState {
  hostlink::Entry entry;
  int status_row = 0;
  int status_band = 0;
  int status_mode = 0;
};

}  // namespace status
