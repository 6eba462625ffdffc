// Runs the checked sort job: reading, sorting, work files and merge.
#pragma once

namespace sortlib {

// Returns 0 or a failure code with its message written. Memory and files of
// the job are released whatever the result.
int run_job();

}  // namespace sortlib
