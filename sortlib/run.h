// The state of the sort while it reads, sorts and writes runs.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "sortlib/job.h"
#include "sortlib/key_head.h"
#include "sortlib/text_file.h"

namespace sortlib {

// A block of zero-filled memory, released when it goes.
class Area {
 public:
  Area() = default;
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;
  ~Area() { release(); }
  bool allocate(size_t size) {
    release();
    p_ = static_cast<unsigned char*>(std::calloc(size, 1));
    size_ = p_ ? size : 0;
    return p_ != nullptr;
  }
  void release() {
    std::free(p_);
    p_ = nullptr;
    size_ = 0;
  }
  unsigned char* get() const { return p_; }
  size_t size() const { return size_; }

 private:
  unsigned char* p_ = nullptr;
  size_t size_ = 0;
};

// The record table: for record i of the run, where its line begins in the
// file area (low 21 bits) with the line's length (high 11 bits), and where
// its key record begins in the key area; both move together when the run is
// sorted. Beside them each entry carries a copy of the first bytes of the
// key prefix as big-endian words (zero-padded), so that most comparisons of
// the sort never reach into the key area, which is far bigger than a cache.
inline constexpr int kLineOffsetBits = 21;
inline constexpr uint32_t kLineOffsetMask = (1u << kLineOffsetBits) - 1;
struct Record {
  KeyHead head;
  uint32_t line;
  uint32_t key;
};
static_assert(sizeof(Record) == 32, "two records to a cache line");

inline uint32_t line_entry(size_t offset, int length) {
  return static_cast<uint32_t>(offset) | (static_cast<uint32_t>(length) << kLineOffsetBits);
}
inline uint32_t line_offset(uint32_t entry) { return entry & kLineOffsetMask; }
inline int line_length(uint32_t entry) { return static_cast<int>(entry >> kLineOffsetBits); }

struct RunState {
  TextReader input;
  long long input_size = 0;
  Area file_area;
  Area key_area;
  int count = 0;           // records in the run
  size_t file_pos = 0;     // write positions
  size_t key_pos = 0;
  long long file_left = 0; // remaining space
  long long key_left = 0;
  long long lines = 0;     // all lines read in the job
  long long kept = 0;      // lines that passed the conditions
  long long read_size = 0;
  int runs = 0;            // full runs so far
  bool end = false;
  // A run held equal keys on records that differ: the later runs of the job,
  // most likely alike, go straight to the heapsort.
  bool equal_keys_differ = false;
};

// Reads one run; 0 or a failure code.
int read_run(RunState& s);
// Sorts the run's records in the order a heapsort over them gives.
void sort_run(RunState& s);
// The whole input was one run: straight to the output file.
int write_output_direct(RunState& s);
// A sorted run into work file `number`.
int write_work_file(RunState& s, int number);

}  // namespace sortlib
