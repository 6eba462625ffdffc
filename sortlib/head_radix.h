// A radix sort of records by their head bytes, for keys that the head words
// hold whole: most of a run's time went into comparing and moving records
// one pair at a time; a count of one byte per record per level moves each
// record straight to its group. Small groups finish by insertion.
#pragma once
#include "sortlib/run.h"

namespace sortlib {

// Sorts records[0 .. n - 1] by their first `bytes` head bytes, descending
// under `descending`, in place. Records with equal heads end in no
// particular order.
void radix_sort_heads(Record* records, int n, int bytes, bool descending);

}  // namespace sortlib
