// The job's output file. The sorted lines go to a new file made beside it,
// which takes the output's name only once it is whole and on the disk: a job
// that fails leaves what lay under that name as it was, and what lay there
// is replaced, never written through. A hard or symbolic link at the name
// gives way to the new file, and the file it led to stays as it was. That
// holds for sorting in place too, where the output is the input itself. A
// folder (or a link to one) and a file that may not be written are refused;
// a device or a pipe is written as it is.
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

  // Opens the job's output (to replace it, or under /A to add to what it
  // holds); 0, or the failure code `open_code` with its message.
  int open(int open_code, char* buf, size_t cap);
  TextWriter& writer() { return writer_; }
  // Flushes, to the disk, and closes; puts the new file in place of the
  // output. 0, 3001 when a write failed, or when the output could not be
  // replaced: 4002 for the input sorted in place, else `open_code`.
  int close();

 private:
  TextWriter writer_;
  char temp_[kMaxPath + 1] = {};  // the new file
  bool pending_ = false;          // temp_ exists and is not in place yet
  bool keeps_permissions_ = false;  // the output name leads to a file whose permissions the new file takes
  int replace_code_ = 0;
};

}  // namespace sortlib
