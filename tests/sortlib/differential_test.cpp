// The engine against a small model of its record order, over many generated
// inputs and option sets, in one run and in many runs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

constexpr char kAlphabet[] = " ABZabz01";
constexpr int kMaxColumn = 14;  // keys and conditions stay within it

struct ModelKey {
  int position, length;
  char order;  // 0, 'A' or 'D'
};
struct ModelCondition {
  int position;
  std::string text;
};
struct Model {
  std::vector<ModelKey> keys;
  std::vector<ModelCondition> extract, exclude;
  bool reverse = false, upper = false, ebcdic = false, sequence = false, all = false;
  int skip = 0;
  std::string areas;  // /M and /X options that make many runs

  bool per_key() const {
    return std::any_of(keys.begin(), keys.end(), [](const ModelKey& k) { return k.order != 0; });
  }
};

// A byte's place in the collation: as is, or in EBCDIC order (blank, then
// letters, then digits) under /E. Fill bytes sort below or above all.
int collate(const Model& m, unsigned char c) {
  if (m.upper && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
  if (!m.ebcdic) return c;
  if (c == ' ') return 0;
  if (c >= 'A' && c <= 'Z') return 1 + (c - 'A');
  return 40 + (c - '0');
}

struct Record {
  std::string line;
  std::vector<std::vector<int>> keys;  // one vector per key
  int number;                          // line number - 1
};

int compare(const Model& m, const Record& a, const Record& b) {
  auto cmp = [](const std::vector<int>& x, const std::vector<int>& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (!m.per_key()) {
    std::vector<int> x, y;
    for (size_t i = 0; i < m.keys.size(); ++i) {
      x.insert(x.end(), a.keys[i].begin(), a.keys[i].end());
      y.insert(y.end(), b.keys[i].begin(), b.keys[i].end());
    }
    if (m.sequence) {
      x.push_back(a.number);
      y.push_back(b.number);
    }
    return m.reverse ? -cmp(x, y) : cmp(x, y);
  }
  for (size_t i = 0; i < m.keys.size(); ++i)
    if (int c = cmp(a.keys[i], b.keys[i]); c != 0) return m.keys[i].order == 'D' ? -c : c;
  return m.sequence ? (a.number > b.number) - (a.number < b.number) : 0;
}

bool matches(const std::vector<ModelCondition>& list, bool all, const std::string& line) {
  int n = 0;
  for (const auto& c : list) n += line.compare(static_cast<size_t>(c.position - 1), c.text.size(), c.text) == 0;
  return all ? n == static_cast<int>(list.size()) : n > 0;
}

// The kept records in input order.
std::vector<Record> model_records(const Model& m, const std::vector<std::string>& lines) {
  std::vector<Record> kept;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    if (!m.extract.empty() && !matches(m.extract, m.all, line)) continue;
    if (!m.exclude.empty() && matches(m.exclude, m.all, line)) continue;
    Record r{line, {}, i};
    const bool fill = static_cast<int>(kept.size()) < m.skip;
    for (const ModelKey& k : m.keys) {
      std::vector<int> bytes;
      for (int c = 0; c < k.length; ++c)
        bytes.push_back(fill ? (m.reverse ? 1000 : -1) : collate(m, static_cast<unsigned char>(line[static_cast<size_t>(k.position - 1 + c)])));
      r.keys.push_back(bytes);
    }
    kept.push_back(r);
  }
  return kept;
}

std::string option_text(const Model& m) {
  std::string o = m.areas + " /k";
  for (const ModelKey& k : m.keys) {
    o += "(" + std::to_string(k.position) + ":" + std::to_string(k.length);
    if (k.order != 0) o += std::string(",") + k.order;
    o += ")";
  }
  if (m.reverse) o += " /R";
  if (m.upper) o += " /U";
  if (m.ebcdic) o += " /E";
  if (m.sequence && m.skip == 0) o += " /F";
  if (m.skip > 0) o += " /S" + std::to_string(m.skip);
  if (m.all) o += " /&";
  o += " /B_";
  auto conditions = [&](char letter, const std::vector<ModelCondition>& list) {
    if (list.empty()) return;
    o += std::string(" /") + letter;
    for (const auto& c : list) {
      std::string text = c.text;
      std::replace(text.begin(), text.end(), ' ', '_');
      o += "(" + std::to_string(c.position) + ":" + std::to_string(text.size()) + "," + text + ")";
    }
  };
  conditions('i', m.extract);
  conditions('o', m.exclude);
  return o;
}

Model random_model(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Model m;
  // Up to three keys in disjoint column ranges, in random table order.
  std::vector<int> cuts;
  const int count = pick(1, 3);
  for (int column = 1; static_cast<int>(m.keys.size()) < count && column <= kMaxColumn;) {
    const int start = column + pick(0, 2);
    const int length = pick(1, 4);
    if (start + length - 1 > kMaxColumn) break;
    m.keys.push_back({start, length, 0});
    column = start + length;
  }
  std::shuffle(m.keys.begin(), m.keys.end(), rng);
  if (pick(0, 3) == 0)
    for (ModelKey& k : m.keys) k.order = pick(0, 1) ? 'A' : 'D';
  m.reverse = pick(0, 3) == 0;
  m.upper = pick(0, 3) == 0;
  m.ebcdic = pick(0, 4) == 0;
  m.upper = m.upper || m.ebcdic;
  m.sequence = pick(0, 1) == 1;
  auto condition = [&] {
    ModelCondition c{pick(1, kMaxColumn - 1), ""};
    const int length = pick(1, std::min(2, kMaxColumn - c.position + 1));
    for (int i = 0; i < length; ++i) c.text += kAlphabet[pick(0, 8)];
    return c;
  };
  if (pick(0, 2) == 0) {
    for (int i = pick(1, 3); i > 0; --i) m.extract.push_back(condition());
  }
  if (pick(0, 2) == 0) {
    for (int i = pick(1, 2); i > 0; --i) m.exclude.push_back(condition());
  }
  m.all = pick(0, 2) == 0;
  const char* areas[] = {"", "", "/M2 /X1", "/X1", "/M1", "/M3"};
  m.areas = areas[pick(0, 5)];
  // The skip fill as modelled (the first N kept lines) needs a first run
  // of at least N records, which /M1 does not give.
  if (m.areas != std::string("/M1") && pick(0, 3) == 0) {
    m.skip = pick(1, 4);
    m.sequence = true;
  }
  return m;
}

class DifferentialTest : public SortTest {};

TEST_F(DifferentialTest, EngineOrdersLikeTheModel) {
#if defined(_WIN32)
  const int cases = 60;  // every file operation is slower under Wine
#else
  const int cases = 400;
#endif
  std::mt19937 rng(20240611);
  for (int n = 0; n < cases; ++n) {
    const Model m = random_model(rng);
    std::vector<std::string> lines;
    const int count = std::uniform_int_distribution<int>(0, m.areas == "/M1" ? 30 : 150)(rng);
    std::string input;
    for (int i = 0; i < count; ++i) {
      std::string line;
      const int length = std::uniform_int_distribution<int>(kMaxColumn, kMaxColumn + 6)(rng);
      for (int c = 0; c < length; ++c) line += kAlphabet[std::uniform_int_distribution<int>(0, 8)(rng)];
      lines.push_back(line);
      input += line + "\r\n";
    }
    write_file("in.csv", input);
    const std::string options = option_text(m);
    const Result r = run(options + " in.csv out.csv");
    ASSERT_EQ(r.code, 0) << "case " << n << ": " << options;

    std::vector<Record> expected = model_records(m, lines);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const Record& a, const Record& b) { return compare(m, a, b) < 0; });
    const std::vector<std::string> got = split_lines(read_file("out.csv"));
    ASSERT_EQ(got.size(), expected.size()) << "case " << n << ": " << options;
    if (m.sequence) {
      // Every order is fixed: the very lines.
      for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i].line) << "case " << n << ": " << options;
      continue;
    }
    // Equal keys come in heap order: the same lines, and each key in its
    // place.
    std::vector<std::string> want;
    for (const auto& e : expected) want.push_back(e.line);
    std::vector<std::string> sorted_got = got;
    std::sort(sorted_got.begin(), sorted_got.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(sorted_got, want) << "case " << n << ": " << options;
    const std::vector<Record> as_got = model_records(m, got);
    for (size_t i = 0; i < as_got.size(); ++i)
      ASSERT_EQ(compare(m, as_got[i], expected[i]), 0) << "case " << n << " line " << i << ": " << options;
  }
}

}  // namespace
}  // namespace sorttest
