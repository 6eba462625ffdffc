// The order of records with equal keys follows from the run heapsort and the
// merge heap alone, so callers that sort without the sequence field see it.
// A literal model of both pins it line for line, over inputs full of equal
// keys, with keys long enough that they differ only after their first 24
// bytes, in one run and in many.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

struct Key {
  int position, length, order;  // order +1 or -1 (per-key mode only)
};

struct Case {
  std::string options;
  std::vector<Key> keys;
  bool per_key = false;
  int order = 1;           // /R
  int run_records = 0;     // records per run under /X1 before /K; 0: one run
  int lines = 0;
};

struct Rec {
  std::string line;
};

struct Model {
  const Case& c;

  int compare(const Rec& a, const Rec& b) const {
    auto cmp = [](const std::string& x, const std::string& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (!c.per_key) {
      std::string x, y;
      for (const Key& k : c.keys) {
        x += a.line.substr(static_cast<size_t>(k.position - 1), static_cast<size_t>(k.length));
        y += b.line.substr(static_cast<size_t>(k.position - 1), static_cast<size_t>(k.length));
      }
      return c.order * cmp(x, y);
    }
    for (const Key& k : c.keys) {
      const int r = cmp(a.line.substr(static_cast<size_t>(k.position - 1), static_cast<size_t>(k.length)),
                        b.line.substr(static_cast<size_t>(k.position - 1), static_cast<size_t>(k.length)));
      if (r != 0) return k.order * r;
    }
    return 0;
  }

  // The run heapsort over positions 1..n.
  void heapsort(std::vector<Rec>& v) const {
    auto at = [&](int i) -> Rec& { return v[static_cast<size_t>(i - 1)]; };
    auto sift = [&](int i, int m) {
      const Rec taken = at(i);
      int j = 2 * i;
      while (j <= m) {
        if (j < m && compare(at(j), at(j + 1)) < 0) ++j;
        if (compare(taken, at(j)) > 0) break;
        at(i) = at(j);
        i = j;
        j = 2 * i;
      }
      at(i) = taken;
    };
    const int n = static_cast<int>(v.size());
    for (int i = n / 2; i >= 1; --i) sift(i, n);
    for (int m = n; m >= 2; --m) {
      std::swap(at(1), at(m));
      sift(1, m - 1);
    }
  }

  // One merge step with the merge's min-heap over input indexes.
  std::vector<Rec> merge(const std::vector<std::vector<Rec>>& inputs) const {
    std::vector<size_t> next(inputs.size(), 0);
    std::vector<int> heap;
    auto above = [&](int a, int b) { return compare(inputs[a][next[a]], inputs[b][next[b]]) > 0; };
    for (int k = 0; k < static_cast<int>(inputs.size()); ++k) {
      if (inputs[k].empty()) continue;
      size_t i = heap.size();
      heap.push_back(k);
      while (i > 0 && above(heap[(i - 1) / 2], heap[i])) {
        std::swap(heap[(i - 1) / 2], heap[i]);
        i = (i - 1) / 2;
      }
    }
    std::vector<Rec> out;
    while (!heap.empty()) {
      const int k = heap[0];
      out.push_back(inputs[k][next[k]]);
      if (++next[k] == inputs[k].size()) {
        heap[0] = heap.back();
        heap.pop_back();
      }
      size_t i = 0;
      for (size_t j = 1; j < heap.size(); j = 2 * i + 1) {
        if (j + 1 < heap.size() && above(heap[j], heap[j + 1])) ++j;
        if (!above(heap[i], heap[j])) break;
        std::swap(heap[i], heap[j]);
        i = j;
      }
    }
    return out;
  }

  std::vector<std::string> sort(const std::vector<std::string>& lines) const {
    std::vector<std::vector<Rec>> runs(1);
    for (const std::string& l : lines) {
      runs.back().push_back({l});
      if (c.run_records > 0 && static_cast<int>(runs.back().size()) == c.run_records) runs.emplace_back();
    }
    for (auto& r : runs) heapsort(r);
    // The work files form a queue; each step merges the ten oldest.
    std::vector<Rec> result = runs[0];
    if (runs.size() > 1) {
      for (size_t first = 0;;) {
        const size_t last = std::min(first + 10, runs.size());
        std::vector<std::vector<Rec>> step(runs.begin() + static_cast<std::ptrdiff_t>(first),
                                           runs.begin() + static_cast<std::ptrdiff_t>(last));
        std::vector<Rec> merged = merge(step);
        if (last == runs.size()) {
          result = merged;
          break;
        }
        runs.push_back(merged);
        first = last;
      }
    }
    std::vector<std::string> out;
    for (const Rec& r : result) out.push_back(r.line);
    return out;
  }
};

// Lines of 36 bytes: a 30-byte key of which only the first and the last four
// bytes vary, over two letters each, then a comma and the line's number.
std::vector<std::string> lines_with_equal_keys(int count, std::mt19937& rng) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string l(1, "XY"[rng() % 2]);
    l += std::string(25, 'Q');
    for (int k = 0; k < 4; ++k) l += "AB"[rng() % 2];
    l += "," + std::to_string(10000 + i);
    lines.push_back(l);
  }
  return lines;
}

class HeapOrderTest : public SortTest {};

TEST_F(HeapOrderTest, EqualKeysComeOutInHeapAndMergeOrder) {
  // /X1 before the key gives a key area of 1,024 bytes: 33 records of 31
  // bytes per run; the short key gives 256.
  const std::vector<Case> cases = {
      {"/k(1:30)", {{1, 30, 1}}, false, 1, 0, 700},
      {"/k(1:30) /R", {{1, 30, 1}}, false, -1, 0, 700},
      {"/k(2:25)(1:1)(27:4)", {{2, 25, 1}, {1, 1, 1}, {27, 4, 1}}, false, 1, 0, 700},
      {"/k(1:1,D)(2:29)", {{1, 1, -1}, {2, 29, 1}}, true, 1, 0, 700},
      {"/X1 /k(1:30)", {{1, 30, 1}}, false, 1, 33, 700},
      {"/X1 /k(1:30) /R", {{1, 30, 1}}, false, -1, 33, 700},
      {"/X1 /k(1:1,D)(2:29)", {{1, 1, -1}, {2, 29, 1}}, true, 1, 33, 700},
      {"/k(27:4) /R", {{27, 4, 1}}, false, -1, 0, 700},
      {"/X1 /k(27:3)", {{27, 3, 1}}, false, 1, 256, 3000},
      {"/X1 /k(27:3) /R", {{27, 3, 1}}, false, -1, 256, 3000},
  };
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    const std::vector<std::string> lines = lines_with_equal_keys(c.lines, rng);
    std::string input;
    for (const std::string& l : lines) input += l + "\r\n";
    write_file("in.csv", input);
    const Result r = run(c.options + " in.csv out.csv");
    ASSERT_EQ(r.code, 0) << c.options;
    const std::vector<std::string> want = Model{c}.sort(lines);
    EXPECT_EQ(split_lines(read_file("out.csv")), want) << c.options;
  }
}

}  // namespace
}  // namespace sorttest
