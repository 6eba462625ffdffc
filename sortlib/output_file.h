// The job's output file. When it is the input file itself (one file name
// sorts in place), the sorted lines go to a new file beside it, which
// replaces the input only once it is whole and on the disk: a failed write
// then leaves the input as it was instead of half of it.
#pragma once
#include <cstddef>

#include "sortlib/job.h"
#include "sortlib/text_file.h"

namespace sortlib {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // A new file that was never finished goes.
  ~OutputFile();

  // Opens the job's output (mode "w" or "a" as the job says); 0, or the
  // failure code `open_code` with its message.
  int open(int open_code, char* buf, size_t cap);
  TextWriter& writer() { return writer_; }
  // Flushes and closes; puts the new file in place of the input. 0, 3001
  // when a write failed, 4002 when the input could not be replaced.
  int close();

 private:
  TextWriter writer_;
  char temp_[kMaxPath + 1] = {};  // the new file, when the output is the input
  bool pending_ = false;          // temp_ exists and is not in place yet
};

}  // namespace sortlib
