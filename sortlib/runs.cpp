// Runs: reading the input into the two areas, sorting them in memory and
// writing them out.
#include <algorithm>
#include <cstring>
#include <utility>

#include "sortlib/head_radix.h"
#include "sortlib/line_intake.h"
#include "sortlib/output_file.h"
#include "sortlib/result_messages.h"
#include "sortlib/platform.h"
#include "sortlib/run.h"
#include "sortlib/work_files.h"

namespace sortlib {

namespace {

// Record i of the run (from 0) lies in slot i + 1: with the slots on a
// cache-line boundary, the two children that every step of the heapsort
// compares (records 2k and 2k + 1, counted from 1) share one line.
alignas(64) Record slots[kMaxRecords + 1];
Record* const records = slots + 1;

// A run ends when a longest line might no longer fit.
constexpr long long kLineRoom = kMaxLine + 1;

char write_buffer[1 << 16];

void start_run(RunState& s) {
  s.count = 0;
  s.file_pos = s.key_pos = 0;
  s.file_left = static_cast<long long>(s.file_area.size());
  s.key_left = static_cast<long long>(s.key_area.size());
}

bool run_full(const RunState& s) {
  return s.file_left < kLineRoom || s.count >= job.run_record_limit - 1 || s.key_left < job.key_record_size();
}

// Whether the key of this line gets the skip fill: in the first run the
// first N records, in the second while fewer than N lines were read.
bool skip_fill(const RunState& s) {
  if (job.skip == 0) return false;
  if (s.runs == 0) return s.count < job.skip;
  if (s.runs == 1) return s.lines < job.skip;
  return false;
}

// Takes the line just stored at the file-area write position.
int take_line(RunState& s, int length) {
  unsigned char* line = s.file_area.get() + s.file_pos;
  const long long number = s.lines + 1;
  const int verdict = check_line(line, length, number);
  if (verdict > 0) return verdict;
  if (verdict == kKeep) {
    build_key_record(line, s.key_area.get() + s.key_pos, skip_fill(s), number);
    line[length] = 0;
    Record& r = records[s.count];
    r.line = line_entry(s.file_pos, length);
    r.key = static_cast<uint32_t>(s.key_pos);
    r.head = load_head(s.key_area.get() + s.key_pos, job.key_prefix_length());
    ++s.count;
    if (job.filters_given) ++s.kept;
    s.file_pos += static_cast<size_t>(length) + 1;
    s.file_left -= length + 1;
    s.key_pos += static_cast<size_t>(job.key_record_size());
    s.key_left -= job.key_record_size();
  }
  ++s.lines;
  return 0;
}

int end_of_input(RunState& s) {
  const bool failed = s.input.failed;
  s.input.file.close();
  if (failed) return fail(2004);
  s.read_size += 1;
  if (s.input_size > s.read_size) return fail(2100, {s.input_size, s.read_size});
  if (s.runs != 0) ++s.runs;
  s.end = true;
  progress(kMsgReadCount, {s.lines});
  if (job.filters_given) progress(kMsgExtractCount, {s.kept});
  return 0;
}

// The key prefix travels whole, whatever bytes it holds; the merge reads it
// back by its length. Its first bytes come from the head words, so that the
// key area is read only for a prefix longer than they are.
void write_key_prefix(TextWriter& out, const Record& r, const char* keys, size_t prefix) {
  unsigned char bytes[kHeadBytes];
  store_head(r.head, bytes);
  const size_t head = prefix < kHeadBytes ? prefix : kHeadBytes;
  write_bytes(out, reinterpret_cast<const char*>(bytes), head);
  if (prefix > head) write_bytes(out, keys + r.key + head, prefix - head);
}

constexpr int kFetchAhead = 8;

// Heapsort over records 1..n (entry i - 1 of the table); `compare` answers
// like the record comparison.
//
// Each sift first walks down the path of larger children to its end, one
// comparison a level (a tie keeps the left child), then climbs back to
// where the taken record belongs, and moves the path up to there. Along that
// path the records only fall, so the place found is the one where a sift
// that compares the taken record at every level would have stopped: the
// order, equal records included, is the same, for about half the
// comparisons (the taken record of the sort-down is small and climbs
// little).
template <class Compare>
void heapsort(int n, Compare compare) {
  auto at = [](int i) -> Record& { return records[i - 1]; };
  auto sift = [&](int i, int m) {
    int j = i;
    while (2 * j < m) {
      const int c = 2 * j;
      // The grandchildren are fetched while the children compare.
      if (2 * c + 3 <= m) {
        __builtin_prefetch(&at(2 * c));
        __builtin_prefetch(&at(2 * c + 2));
      }
      j = c + (compare(at(c), at(c + 1)) < 0);
    }
    if (2 * j == m) j = m;
    const Record taken = at(i);
    while (j > i && compare(taken, at(j)) > 0) j /= 2;
    Record carry = taken;
    for (; j > i; j /= 2) std::swap(carry, at(j));
    at(i) = carry;
  };
  for (int i = n / 2; i >= 1; --i) sift(i, n);
  for (int m = n; m >= 2; --m) {
    std::swap(at(1), at(m));
    sift(1, m - 1);
  }
}

// Whether the sorted records 0 .. n - 1 would be written the same whatever
// the order inside each group of equal keys: every record compares unequal
// to its neighbour or has the same key prefix and line text.
template <class Compare>
bool equal_keys_alike(int n, Compare compare, const RunState& s) {
  const unsigned char* text = s.file_area.get();
  const unsigned char* keys = s.key_area.get();
  const size_t prefix = static_cast<size_t>(job.key_prefix_length());
  for (int i = 1; i < n; ++i) {
    const Record& a = records[i - 1];
    const Record& b = records[i];
    if (compare(a, b) != 0) continue;
    const int length = line_length(a.line);
    if (length != line_length(b.line)) return false;
    if (std::memcmp(text + line_offset(a.line), text + line_offset(b.line), static_cast<size_t>(length)) != 0) return false;
    if (std::memcmp(keys + a.key, keys + b.key, prefix) != 0) return false;
  }
  return true;
}

// Sorts the run in the order the heapsort gives. Only the order inside a
// group of equal keys is the heapsort's own, and it shows only where such
// records differ; so a faster sort goes first, and the heapsort runs only
// when a group holds records that differ, from the input order again (the
// records' lines lie in the file area in input order).
template <class Compare, class FastSort>
void sort_records(RunState& s, Compare compare, FastSort fast_sort) {
  const int n = s.count;
  if (!s.equal_keys_differ) {
    fast_sort(n);
    if (equal_keys_alike(n, compare, s)) return;
    s.equal_keys_differ = true;
    std::sort(records, records + n,
              [](const Record& a, const Record& b) { return line_offset(a.line) < line_offset(b.line); });
  }
  heapsort(n, compare);
}

template <class Compare>
void sort_records(RunState& s, Compare compare) {
  sort_records(s, compare, [&compare](int n) {
    std::sort(records, records + n, [&compare](const Record& a, const Record& b) { return compare(a, b) < 0; });
  });
}

}  // namespace

int read_run(RunState& s) {
  start_run(s);
  for (;;) {
    int length = 0;
    const LineResult r = read_line(s.input, reinterpret_cast<char*>(s.file_area.get() + s.file_pos), kMaxLine, length);
    if (r == LineResult::kEnd) return end_of_input(s);
    if (r == LineResult::kTooLong) return fail(2101, {kMaxLine});
    s.read_size += length + (r == LineResult::kLine ? 2 : 0);
    if (const int code = take_line(s, length); code != 0) return code;
    if (r == LineResult::kLastLine) return end_of_input(s);
    if (run_full(s)) {
      ++s.runs;
      return 0;
    }
  }
}

void sort_run(RunState& s) {
  const unsigned char* keys = s.key_area.get();
  if (job.per_key_order) {
    sort_records(s, [keys](const Record& a, const Record& b) { return compare_records(keys + a.key, keys + b.key); });
    return;
  }
  const int prefix = job.key_prefix_length();
  const int order = job.order;
  // The usual case, a key that the head words hold whole: the inner loop
  // then has no tail or order to look at.
  if (prefix <= kHeadBytes) {
    auto radix = [prefix, order](int n) { radix_sort_heads(records, n, prefix, order < 0); };
    if (order > 0) {
      sort_records(s, [](const Record& a, const Record& b) { return compare_heads(a.head, b.head); }, radix);
    } else {
      sort_records(s, [](const Record& a, const Record& b) { return compare_heads(b.head, a.head); }, radix);
    }
    return;
  }
  sort_records(s, [keys, prefix, order](const Record& a, const Record& b) {
    int c = compare_heads(a.head, b.head);
    if (c == 0) c = compare_bytes(keys + a.key + kHeadBytes, keys + b.key + kHeadBytes, prefix - kHeadBytes);
    return order < 0 ? -c : c;
  });
}

int write_output_direct(RunState& s) {
  OutputFile output;
  if (const int code = output.open(4001, write_buffer, sizeof write_buffer); code != 0) return code;
  TextWriter& out = output.writer();
  const char* text = reinterpret_cast<const char*>(s.file_area.get());
  for (int i = 0; i < s.count; ++i) {
    write_bytes(out, text + line_offset(records[i].line), static_cast<size_t>(line_length(records[i].line)));
    write_line_end(out);
  }
  if (const int code = output.close(); code != 0) return code;
  progress(kMsgOutputCount, {s.count});
  return 0;
}

int write_work_file(RunState& s, int number) {
  TextWriter out;
  if (const int code = create_work_file(number, out, write_buffer, sizeof write_buffer, 4201); code != 0) return code;
  const char* text = reinterpret_cast<const char*>(s.file_area.get());
  const char* keys = reinterpret_cast<const char*>(s.key_area.get());
  const size_t prefix = static_cast<size_t>(job.key_prefix_length());
  for (int i = 0; i < s.count; ++i) {
    if (job.pump) pump_one_message();
    // Sorted records lie all over the file area: their lines are fetched
    // a few records ahead.
    if (i + kFetchAhead < s.count) __builtin_prefetch(text + line_offset(records[i + kFetchAhead].line));
    write_key_prefix(out, records[i], keys, prefix);
    write_bytes(out, text + line_offset(records[i].line), static_cast<size_t>(line_length(records[i].line)));
    write_line_end(out);
  }
  if (!writer_close(out)) return fail(3001);
  return 0;
}

}  // namespace sortlib
