/*
 * Fills the same call table with functions linked straight into the test, in the order of
 * HostApi's fields.
 */
#include "substitute/host_calls.h"
#include "tests/substitute/call_table.h"

const host::HostApi& host_api() {
  static const host::HostApi api{dbf_open,   dbf_rcount, dbf_close,  HamlogOpen, HamlogClose,
                                 THW_read,   THW_append, SetDbsShare, idx_open,  idx_search,
                                 idx_next,   idx_close,  GetDxEntity, ThwString, SetThBuffer};
  return api;
}
