// The sort job: every option of one call of the entry point, reset at the
// start of each call. The engine runs one job at a time (the busy flag turns
// nested calls away), so the job lives in static storage.
#pragma once
#include <cstddef>
#include <cstdint>

namespace sortlib {

inline constexpr int kMaxPath = 259;            // bytes of a file name, without terminator
inline constexpr int kMaxKeys = 10;
inline constexpr int kMaxKeyLength = 129;       // total of all key lengths
inline constexpr int kSequenceLength = 5;
inline constexpr int kMaxConditions = 5;
inline constexpr int kMaxConditionText = 16;
inline constexpr int kMaxLine = 1024;
inline constexpr int kMaxRecords = 32768;       // entries of each record table
inline constexpr int kDefaultKeyArea = 262144;
inline constexpr int kMaxWorkFileNumber = 999;  // three digits in the name

struct Key {
  int position = 0;  // first column, from 1
  int length = 0;
  int end = 0;       // last column
  int start = 0;     // offset in the key record
  int order = 1;     // +1 ascending, -1 descending (per-key order mode only)
};

struct Condition {
  int position = 0;
  int length = 0;
  int text_length = 0;
  char text[kMaxConditionText + 1] = {};
};

struct ConditionList {
  Condition items[kMaxConditions];
  int count = 0;
};

struct Job {
  char input[kMaxPath + 1] = {};
  char output[kMaxPath + 1] = {};
  int file_count = 0;
  bool append = false;
  // Work-file prefix; too_long when it could not be held, which refuses the
  // first work file instead of cutting the name.
  char prefix[kMaxPath + 1] = {};
  bool prefix_too_long = false;
  // The work files this job made and has not removed yet, by number: the
  // last three characters of each one's name (its number, or others where
  // that name was taken); empty where it has none.
  char work_file_ends[kMaxWorkFileNumber + 1][4] = {};
  int display = 0;
  int order = 1;
  bool per_key_order = false;
  bool key_given = false;
  Key keys[kMaxKeys];
  int key_count = 0;
  int total_key_length = 0;
  int furthest_end = 0;
  int run_record_limit = kMaxRecords;
  ConditionList extract;
  ConditionList exclude;
  bool filters_given = false;
  bool all_must_match = false;
  int blank_substitute = -1;  // byte value, or -1 when none
  bool upper = false;
  bool ebcdic = false;
  bool sequence = false;
  long long skip = 0;
  bool pump = true;
  bool check_only = false;
  long long file_area_size = 0;  // 0: computed from the input size
  long long key_area_size = kDefaultKeyArea;

  // Derived once the command is checked.
  int key_prefix_length() const { return total_key_length + (sequence ? kSequenceLength : 0); }
  int key_record_size() const { return key_prefix_length() + 1; }
};

extern Job job;

}  // namespace sortlib
