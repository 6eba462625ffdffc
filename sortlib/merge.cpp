// The merge: the work files form a queue; every step merges the ten oldest
// into a new one at the end, and the step that takes the rest writes the
// output.
#include <cstdio>
#include <cstring>
#include <utility>

#include "sortlib/job.h"
#include "sortlib/key_head.h"
#include "sortlib/line_intake.h"
#include "sortlib/output_file.h"
#include "sortlib/result_messages.h"
#include "sortlib/platform.h"
#include "sortlib/run.h"
#include "sortlib/work_files.h"
#include "text/path.h"

namespace sortlib {
namespace {

constexpr int kWays = 10;
constexpr int kPoolSize = 16384;
// Key prefix, text and line feed of the longest work-file line, and a zero.
constexpr int kLineBuffer = kMaxKeyLength + kSequenceLength + kMaxLine + 3;
static_assert(kWays * kLineBuffer <= kPoolSize);

unsigned char read_buffers[kWays][1 << 15];
char write_buffer[1 << 16];

struct Input {
  TextReader reader;
  char* spare = nullptr;       // its line buffer from the pool
  const char* line = nullptr;  // key prefix, text, CR LF: in the read buffer or in `spare`
  int length = 0;              // of the text
  KeyHead head;                // of the key prefix, outside per-key order mode
};

Input inputs[kWays];

// Reads the next work-file line of `in`; false at its end.
bool next_line(Input& in) {
  const int prefix = job.key_prefix_length();
  const LineResult r = next_prefixed_line(in.reader, in.spare, prefix, kMaxLine, in.line, in.length);
  if (r != LineResult::kLine && r != LineResult::kLastLine) return false;
  if (!job.per_key_order) in.head = load_head(reinterpret_cast<const unsigned char*>(in.line), prefix);
  return true;
}

// The min-heap of the merge, over input indexes; `above(a, b)` says
// whether input a's line goes after input b's.
template <class Above>
struct Heap {
  Above above;
  int entry[kWays];
  int count = 0;

  void add(int input) {
    int i = count++;
    entry[i] = input;
    while (i > 0 && above(entry[(i - 1) / 2], entry[i])) {
      std::swap(entry[(i - 1) / 2], entry[i]);
      i = (i - 1) / 2;
    }
  }

  void sift_root() {
    int i = 0;
    for (int j = 1; j < count; j = 2 * i + 1) {
      if (j + 1 < count && above(entry[j], entry[j + 1])) ++j;
      if (!above(entry[i], entry[j])) break;
      std::swap(entry[i], entry[j]);
      i = j;
    }
  }
};

// Merges the lines of inputs 0 .. ways - 1 into `out`, each from the byte
// `skip` of its key prefix on.
template <class Above>
void merge_lines(int ways, TextWriter& out, int skip, Above above) {
  Heap<Above> heap{above, {}, 0};
  for (int k = 0; k < ways; ++k)
    if (next_line(inputs[k])) heap.add(k);
  const int prefix = job.key_prefix_length();
  while (heap.count > 0) {
    if (job.pump) pump_one_message();
    Input& in = inputs[heap.entry[0]];
    write_bytes(out, in.line + skip, static_cast<size_t>(prefix - skip + in.length + 2));
    if (!next_line(in)) heap.entry[0] = heap.entry[--heap.count];
    heap.sift_root();
  }
}

// The record comparison, by the lines' heads first; a key that the heads
// hold whole, the usual case, never reaches the lines' bytes.
void merge_lines(int ways, TextWriter& out, int skip) {
  auto line = [](int k) { return reinterpret_cast<const unsigned char*>(inputs[k].line); };
  if (job.per_key_order) {
    merge_lines(ways, out, skip, [line](int a, int b) { return compare_records(line(a), line(b)) > 0; });
    return;
  }
  const int prefix = job.key_prefix_length();
  const int order = job.order;
  if (prefix <= kHeadBytes) {
    if (order > 0) {
      merge_lines(ways, out, skip, [](int a, int b) { return compare_heads(inputs[a].head, inputs[b].head) > 0; });
    } else {
      merge_lines(ways, out, skip, [](int a, int b) { return compare_heads(inputs[b].head, inputs[a].head) > 0; });
    }
    return;
  }
  merge_lines(ways, out, skip, [line, prefix, order](int a, int b) {
    int c = compare_heads(inputs[a].head, inputs[b].head);
    if (c == 0) c = compare_bytes(line(a) + kHeadBytes, line(b) + kHeadBytes, prefix - kHeadBytes);
    return (order < 0 ? -c : c) > 0;
  });
}

// An output that did not exist when the job started may still be spelled
// another way than one of the work files the final step reads: opening it
// would empty that work file.
bool output_is_a_work_file(int first, int last) {
  char name[kMaxPath + 1];
  for (int number = first; number < last; ++number) {
    work_file_name(number, name);
    if (same_file(job.output, name)) return true;
  }
  return false;
}

// Merges work files first .. last - 1 into the output (target < 0) or into
// work file `target`.
int merge_step(int first, int last, int target, unsigned char* pool) {
  const bool final = target < 0;
  char name[kMaxPath + 1];
  OutputFile output;
  TextWriter work;
  if (final) {
    if (output_is_a_work_file(first, last)) return fail(2005);
    if (const int code = output.open(2054, write_buffer, sizeof write_buffer); code != 0) return code;
  } else if (const int code = create_work_file(target, work, write_buffer, sizeof write_buffer, 2054); code != 0) {
    return code;
  }
  TextWriter& out = final ? output.writer() : work;

  const int ways = last - first;
  for (int k = 0; k < ways; ++k) {
    work_file_name(first + k, name);
    if (!reader_open(inputs[k].reader, name, read_buffers[k], sizeof read_buffers[k], false)) {
      for (int o = 0; o < k; ++o) inputs[o].reader.file.close();
      return fail(2055, {name});
    }
    inputs[k].spare = reinterpret_cast<char*>(pool + k * kLineBuffer);
  }

  merge_lines(ways, out, final ? job.key_prefix_length() : 0);

  // A work file that could not be read to its end would silently lose its
  // remaining lines: the job fails.
  for (int k = 0; k < ways; ++k) {
    if (!inputs[k].reader.failed) continue;
    for (int o = 0; o < ways; ++o) inputs[o].reader.file.close();
    work_file_name(first + k, name);
    return fail(2056, {name});
  }
  for (int k = 0; k < ways; ++k) inputs[k].reader.file.close();
  for (int k = 0; k < ways; ++k)
    if (!remove_work_file(first + k)) say(kMsgWorkFileNotDeleted);
  // A failed write is reported as for runs: the output would silently miss
  // lines otherwise.
  if (final) return output.close();
  if (!writer_close(work)) return fail(3001);
  return 0;
}

// The highest work-file number the merge of `count` files creates.
int highest_merge_number(int count) {
  int highest = count - 1;
  for (int first = 0, next = count;;) {
    const int last = first + kWays < next ? first + kWays : next;
    if (last == next) return highest;
    highest = next++;
    first = last;
  }
}

}  // namespace

int merge_work_files(int count) {
  if (highest_merge_number(count) > kMaxWorkFileNumber) return fail(4202, {kMaxWorkFileNumber + 1});
  Area pool;
  if (!pool.allocate(kPoolSize)) return fail(2051);
  for (int first = 0, next = count;;) {
    const int last = first + kWays < next ? first + kWays : next;
    const bool final = last == next;
    if (const int code = merge_step(first, last, final ? -1 : next, pool.get()); code != 0) return code;
    if (final) return 0;
    ++next;
    first = last;
  }
}

}  // namespace sortlib
