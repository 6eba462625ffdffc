// The index scan of one call sign: against a real log and index of the
// substitute logbook, and against a scripted index for the walk's rules.
#include "status/call_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "tests/support/qsl_mark_cases.h"
#include "tests/support/test_files.h"
#include "core/host_binding.h"
#include "substitute/database.h"
#include "substitute/host_calls.h"
#include "status/worked_key_paint.h"
#include "text/sjis.h"

using status::ScanCall;

namespace {

// --- Every call on its way to the substitute's library, by name.

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

int32_t HOST_CALL LoggedSetDbsShare(int32_t share_mode) {
  Calls().push_back("SetDbsShare " + std::to_string(share_mode));
  return SetDbsShare(share_mode);
}
int32_t HOST_CALL LoggedIdxOpen(const char* path, void* work) {
  Calls().push_back("idx_open");
  return idx_open(path, work);
}
int32_t HOST_CALL LoggedHamlogOpen(int32_t open_mode, void* buffer, const char* path, int32_t options) {
  Calls().push_back("HamlogOpen");
  return HamlogOpen(open_mode, buffer, path, options);
}
int32_t HOST_CALL LoggedIdxSearch(void* work, const char* key, int32_t key_width) {
  Calls().push_back("idx_search [" + std::string(key) + "] " + std::to_string(key_width));
  return idx_search(work, key, key_width);
}
int32_t HOST_CALL LoggedIdxNext(void* work) {
  Calls().push_back("idx_next");
  return idx_next(work);
}
int32_t HOST_CALL LoggedThwRead(void* buffer, int32_t number, int32_t read_mode) {
  Calls().push_back("THW_read " + std::to_string(number) + " " + std::to_string(read_mode));
  return THW_read(buffer, number, read_mode);
}
int32_t HOST_CALL LoggedThwString(char* destination, void* buffer, int16_t field) {
  Calls().push_back("ThwString " + std::to_string(field));
  return ThwString(destination, buffer, field);
}
int32_t HOST_CALL LoggedHamlogClose(void* buffer, int32_t options) {
  Calls().push_back("HamlogClose");
  return HamlogClose(buffer, options);
}
int32_t HOST_CALL LoggedIdxClose(void* work) {
  Calls().push_back("idx_close");
  return idx_close(work);
}

const host::HostApi& LoggedLibrary() {
  static const host::HostApi api{dbf_open,        dbf_rcount,     dbf_close,         LoggedHamlogOpen,
                                 LoggedHamlogClose, LoggedThwRead, THW_append,        LoggedSetDbsShare,
                                 LoggedIdxOpen,   LoggedIdxSearch, LoggedIdxNext,    LoggedIdxClose,
                                 GetDxEntity,     LoggedThwString, SetThBuffer};
  return api;
}

struct Qso {
  const char* call;
  const char* frequency;
  const char* mode;
  const char* marks;
};

// A log in a scratch folder, and the paths, settings and work areas that scan it.
class RealLog : public ::testing::Test {
 protected:
  void Write(const std::vector<Qso>& qsos) {
    hamlog::LogWriter writer;
    std::string error;
    paths.snapshot_hdb = folder.file("Hamlog.hdb");
    paths.snapshot_dx0 = hamlog::index_path(paths.snapshot_hdb);
    ASSERT_TRUE(writer.open(paths.snapshot_hdb, &error)) << error;
    for (const Qso& q : qsos) {
      hamlog::Record r;
      r.field[1] = q.call;
      r.field[2] = "2024/05/06";
      r.field[6] = q.frequency;
      r.field[7] = q.mode;
      r.field[8] = "100";
      r.field[10] = q.marks;
      ASSERT_TRUE(writer.add(r, &error)) << error;
    }
    ASSERT_TRUE(writer.finish(&error)) << error;
  }
  std::vector<std::string> Scan(const std::string& call) {
    Calls().clear();
    return ScanCall({link, paths, settings, modes}, call).worked_keys.Texts();
  }

  test::ScratchFolder folder;
  core::SnapshotPaths paths;
  core::Settings settings;
  vocab::ModeGroups modes;
  host::WorkAreas work{};
  const host::LogbookSession link = host::SessionOver(&LoggedLibrary(), work);
};

const std::vector<Qso> kLog = {
    {"W1AW", "14.025", "CW", ""},     // 05010
    {"W1AWX", "14.025", "CW", "  Y"}, // another call the walk runs into
    {"W1AW", "14", "CW", "  Y"},      // 05011
    {"W1AW", "10000", "SSB", ""},     // 16020: listed, never painted
    {"W1AW", "145", "F3E", ""},       // 11040
    {"W1AW", "7.0", "CW", "Q Y"},     // routing mark skipped, though confirmed
    {"W1AW", "7", "DSB", ""},         // no mode group
    {"W1AW", "30.5", "CW", ""},       // no band by full value
    {"W1AW", "21", "SSB", " N"},      // issued mark skipped
    {"W1AW", "21", "CW", "A"},        // 07010: a short mark field is padded
    {"JA1", "50", "CW", "  *"},       // 10011
    {"JA1ABCD", "1.9", "RTTY", ""},   // 01030
};

TEST_F(RealLog, ListsEveryQsoOfTheCallThatPassesTheFilters) {
  Write(kLog);
  settings.qsl_q_moji = "Q";
  settings.qsl_s_moji = "N";
  EXPECT_EQ(Scan("W1AW"), (std::vector<std::string>{"05010", "05011", "07010", "11040", "16020"}));
  EXPECT_EQ(Scan(" W1AW "), Scan("W1AW"));
  EXPECT_EQ(Scan("W1AWX"), (std::vector<std::string>{"05011"}));
  EXPECT_EQ(Scan("JA1"), (std::vector<std::string>{"10011"}));
  EXPECT_EQ(Scan("JA1ABCD"), (std::vector<std::string>{"01030"}));
  EXPECT_TRUE(Scan("K2XYZ").empty());

  settings.qsl_q_moji.clear();  // without skip marks the routed QSO counts
  settings.qsl_s_moji.clear();
  EXPECT_EQ(Scan("W1AW"), (std::vector<std::string>{"03011", "05010", "05011", "07010", "07020", "11040",
                                                    "16020"}));
}

// A mode text the operator added counts in its group; without the groups it
// counts nowhere.
TEST_F(RealLog, OperatorModeTextsCountInTheirGroup) {
  Write({{"W1AW", "14.074", "FT8", ""}, {"W1AW", "7.074", "FT4", "  Y"}});
  EXPECT_TRUE(Scan("W1AW").empty());
  modes.added[4] = {"FT8", "FT4"};
  EXPECT_EQ(Scan("W1AW"), (std::vector<std::string>{"03051", "05050"}));
}

// One scan of a busy call meets many mode and mark texts, more than the scan
// remembers at once and some alike but for a blank or their length: each
// QSO still counts as the vocabulary reads its own texts.
TEST_F(RealLog, EveryQsoOfOneScanIsReadByItsOwnTexts) {
  const std::vector<std::string> marks = [] {
    std::vector<std::string> texts = {"", "Y", " Y", "  ", " "};
    for (char a : {' ', 'Q', 'N', 'Y'})
      for (char b : {' ', 'Q', 'N', 'Y'})
        for (char c : {' ', 'Q', 'N', 'Y'}) texts.push_back({a, b, c});
    return texts;
  }();
  const std::vector<std::string> mode_texts = {"CW", "CW ", " CW", "A1A", "A1", "SSB", "J3E", "FM", "F3",
                                               "RTTY", "RTY", "PSK31", "PSK3", "SSTV", "DSB", "FT8", "cw"};
  settings.qsl_q_moji = "Q ";
  settings.qsl_s_moji = "N";
  settings.qsl_l_moji = "Y";  // a blank-padded short field is not caught here
  modes.added[4] = {"FT8"};
  const vocab::SkipMarks skip{settings.qsl_q_moji, settings.qsl_s_moji, settings.qsl_l_moji};
  std::vector<Qso> log;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 3 * marks.size(); ++i) {
    const std::string& mark = marks[i % marks.size()];
    const std::string& mode = mode_texts[i % mode_texts.size()];
    log.push_back({"K1A", "14", mode.c_str(), mark.c_str()});
    const vocab::QslReading reading = vocab::ReadQslMarks(skip, mark, vocab::ShortMarks::kBlank);
    const int group = vocab::ModeIndexOf(sjis::TrimBlanks(mode), modes);
    if (!reading.caught && group != vocab::kNone)
      expected.push_back("05" + vocab::ModeCode(group) + (reading.confirmed ? "1" : "0"));
  }
  Write(log);
  std::sort(expected.begin(), expected.end());
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(Scan("K1A"), expected);
}

// A contact appended from a logbook reply that pads its fields keeps the
// blanks after its call: it is still that call's.
TEST_F(RealLog, FindsRecordsWhoseStoredCallCarriesTrailingBlanks) {
  Write({{"W1AW   ", "14.025", "CW", ""}, {"W1AW", "7.0", "CW", ""}, {"JA1AB  ", "21", "SSB", "  Y"}});
  EXPECT_EQ(Scan("W1AW"), (std::vector<std::string>{"03010", "05010"}));
  EXPECT_EQ(Scan("JA1AB"), (std::vector<std::string>{"07021"}));
}

TEST_F(RealLog, CallKeyIsPaddedToSixAndLongerCallsStayAsTheyAre) {
  struct Case {
    const char* call;
    const char* key;
  };
  const Case cases[] = {{"JA1", "JA1   "}, {" JA1 ", "JA1   "}, {"W1AW", "W1AW  "},
                        {"JA1ABC", "JA1ABC"}, {"JA1ABCD", "JA1ABCD"}, {"", "      "}};
  Write(kLog);
  for (const Case& c : cases) {
    Calls().clear();
    EXPECT_EQ(ScanCall({link, paths, settings, modes}, c.call).call_key, c.key);
    EXPECT_EQ(Calls().at(3), "idx_search [" + std::string(c.key) + "] 6") << c.call;
  }
}

TEST_F(RealLog, CallsTheLibraryInItsOrder) {
  Write({{"K1A", "14", "CW", ""}, {"K1A", "7", "CW", ""}, {"K1B", "7", "CW", ""}});
  Scan("K1A");
  std::vector<std::string> expected = {"SetDbsShare 4", "idx_open", "HamlogOpen", "idx_search [K1A   ] 6"};
  // 2 (K1A), 3 (K1B), then the index's end answers 0, which is lower than 3
  expected.insert(expected.end(), 3, "idx_next");
  for (int number : {1, 2, 3}) {
    expected.push_back("THW_read " + std::to_string(number) + " 2");
    expected.push_back("ThwString 1");
    if (number == 3) continue;  // K1B: only its call is read
    // then only what the classification looks at: frequency, mode, QSL marks
    for (int field : {6, 7, 10}) expected.push_back("ThwString " + std::to_string(field));
  }
  expected.push_back("HamlogClose");
  expected.push_back("idx_close");
  EXPECT_EQ(Calls(), expected);
}

// --- A scripted index: what idx_search and idx_next answer, and records
// whose call sign is K1A unless said otherwise.

struct Script {
  int32_t search = 0;
  std::vector<int32_t> next;  // then increasing numbers from `then`, when set
  int32_t then = 0;
  std::size_t at = 0;
  std::vector<int32_t> read;
  std::map<int32_t, std::string> calls;
  std::string marks;
  int32_t current = 0;
};
Script& TheScript() {
  static Script script;
  return script;
}
void StartScript(int32_t search, std::vector<int32_t> next, int32_t then = 0) {
  TheScript() = Script{};
  TheScript().search = search;
  TheScript().next = std::move(next);
  TheScript().then = then;
}

int32_t HOST_CALL ScriptNoop(int32_t) { return 0; }
int32_t HOST_CALL ScriptOpen(const char*, void*) { return 0; }
int32_t HOST_CALL ScriptHamlogOpen(int32_t, void*, const char*, int32_t) { return 0; }
int32_t HOST_CALL ScriptHamlogClose(void*, int32_t) { return 0; }
int32_t HOST_CALL ScriptClose(void*) { return 0; }
int32_t HOST_CALL ScriptSearch(void*, const char*, int32_t) { return TheScript().search; }
int32_t HOST_CALL ScriptNext(void*) {
  Script& s = TheScript();
  if (s.at < s.next.size()) return s.next[s.at++];
  return s.then ? s.then++ : 0;
}
int32_t HOST_CALL ScriptRead(void*, int32_t number, int32_t) {
  TheScript().read.push_back(number);
  TheScript().current = number;
  return 0;
}
int32_t HOST_CALL ScriptString(char* destination, void*, int16_t field) {
  const Script& s = TheScript();
  std::string text;
  if (field == 1) text = s.calls.count(s.current) ? s.calls.at(s.current) : "K1A";
  if (field == 6) text = "14";
  if (field == 7) text = "CW";
  if (field == 10) text = s.marks;
  std::snprintf(destination, host::kTextBufferSize, "%s", text.c_str());
  return 0;
}

const host::HostApi& ScriptedLibrary() {
  static const host::HostApi api{nullptr,      nullptr,     nullptr,    ScriptHamlogOpen, ScriptHamlogClose,
                                 ScriptRead,   nullptr,     ScriptNoop, ScriptOpen,       ScriptSearch,
                                 ScriptNext,   ScriptClose, nullptr,    ScriptString,     nullptr};
  return api;
}

TEST(ScriptedIndex, WalkStopsAtALowerNumberSkipsZeroAndTakesTheSearchHitFirst) {
  struct Case {
    const char* what;
    int32_t search;
    std::vector<int32_t> next;
    std::vector<int32_t> read;
  };
  const std::vector<Case> cases = {
      {"run then lower", 5, {0, 0, 7, 9, 3, 12}, {5, 7, 9}},
      {"zero after the run has begun is lower", 5, {7, 0, 9}, {5, 7}},
      {"search hit does not start the run", 12, {4, 6, 2, 8}, {12, 4, 6}},
      {"nothing found, the walk still runs", 0, {3, 4, 1}, {3, 4}},
      {"equal numbers are not lower", 2, {5, 5, 4}, {2, 5, 5}},
  };
  for (const Case& c : cases) {
    StartScript(c.search, c.next);
    TheScript().calls[4] = "K1AB";
    const core::SnapshotPaths paths;
    const core::Settings settings;
    host::WorkAreas work{};
    std::vector<std::string> keys =
        ScanCall({host::SessionOver(&ScriptedLibrary(), work), paths, settings, {}}, "K1A").worked_keys.Texts();
    EXPECT_EQ(TheScript().read, c.read) << c.what;
    std::size_t own = 0;
    for (int32_t n : c.read) own += n != 4;
    EXPECT_EQ(keys, std::vector<std::string>(own, "05010")) << c.what;
  }
}

TEST(ScriptedIndex, CollectsAtMostTenThousandAndOneRecords) {
  const core::SnapshotPaths paths;
  const core::Settings settings;
  host::WorkAreas work{};
  const host::LogbookSession link = host::SessionOver(&ScriptedLibrary(), work);

  StartScript(1, {}, 2);  // the walk never ends by itself
  EXPECT_EQ(ScanCall({link, paths, settings, {}}, "K1A").worked_keys.Texts().size(), 10001u);
  EXPECT_EQ(TheScript().read.back(), 10001);

  StartScript(0, {}, 1);
  EXPECT_EQ(ScanCall({link, paths, settings, {}}, "K1A").worked_keys.Texts().size(), 10001u);
  EXPECT_EQ(TheScript().then, 10002);  // 10001 calls of idx_next
}

TEST(ScriptedIndex, ReadsTheMarksByCharacterAndPadsThemWithBlanks) {
  host::WorkAreas work{};
  const host::LogbookSession link = host::SessionOver(&ScriptedLibrary(), work);
  for (const test::QslMarkCase& c : test::QslMarkCases()) {
    SCOPED_TRACE(c.what);
    StartScript(0, {5, 1});  // record 5 only
    TheScript().marks = c.marks;
    const core::SnapshotPaths paths;
    core::Settings settings;
    settings.qsl_q_moji = c.skip.route;
    settings.qsl_s_moji = c.skip.issued;
    settings.qsl_l_moji = c.skip.received;
    const std::string expected = *c.scan ? std::string("0501") + c.scan : "";
    EXPECT_EQ(ScanCall({link, paths, settings, {}}, "K1A").worked_keys.Texts(),
              expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
  }
}

// --- Painting the list.

// One key for every cell of the grid, the flag alternating: each lands in
// its own cell, the top band row and the SSTV column included.
TEST(PaintWorkedKeys, EveryBandRowAndModeColumnIsPainted) {
  std::vector<std::string> keys;
  for (int band = 1; band <= vocab::kGridBandCount; ++band)
    for (int mode = 1; mode <= vocab::kModeCount; ++mode)
      keys.push_back(vocab::BandCode(band) + vocab::ModeCode(mode) + ((band + mode) % 2 ? "1" : "0"));
  status::StatusGrid grid;
  status::ResetStatusGrid(grid);
  status::PaintWorkedKeys(keys, grid);
  for (int band = 1; band <= vocab::kGridBandCount; ++band)
    for (int mode = 1; mode <= vocab::kModeCount; ++mode)
      EXPECT_EQ(grid.At(band, mode),
                (status::GridCell{vocab::ModeColumnLabel(mode),
                                  (band + mode) % 2 ? status::kConfirmedText : status::kWorkedText,
                                  status::kOwnCallBack}))
          << band << "," << mode;
}

TEST(PaintWorkedKeys, ConfirmedWinsWhereBothAreWorkedAndBand16HasNoRow) {
  // A guard row where a row for band 16 would be: a painter that took band
  // 16 for a grid row writes into it.
  struct {
    status::StatusGrid grid;
    std::array<status::GridCell, status::kGridCols> guard;
  } guarded;
  ASSERT_EQ(static_cast<const void*>(guarded.guard.data()),
            static_cast<const void*>(guarded.grid.cells.data() + status::kGridRows));
  status::StatusGrid& grid = guarded.grid;
  status::ResetStatusGrid(grid);
  const status::StatusGrid before = grid;
  status::PaintWorkedKeys({"16020", "16011", "05x1", "0501X", "00010", "05070", "99011"}, grid);
  EXPECT_EQ(grid.cells, before.cells);
  EXPECT_EQ(guarded.guard, (std::array<status::GridCell, status::kGridCols>{}));

  status::PaintWorkedKeys({"05010", "05011", "11040"}, grid);
  EXPECT_EQ(grid.At(5, 1), (status::GridCell{"   CW", status::kConfirmedText, status::kOwnCallBack}));
  EXPECT_EQ(grid.At(11, 4), (status::GridCell{"   FM", status::kWorkedText, status::kOwnCallBack}));
  grid.At(5, 1) = before.At(5, 1);
  grid.At(11, 4) = before.At(11, 4);
  EXPECT_EQ(grid.cells, before.cells);
}

// The scan's counts paint the grid as the sorted list of their texts does:
// confirmed over worked in a cell, whichever was counted first, and band 16
// nowhere.
TEST(PaintWorkedKeys, CountsPaintAsTheirSortedTexts) {
  struct Key {
    int band, mode;
    bool confirmed;
  };
  const std::vector<std::vector<Key>> cases = {
      {},
      {{5, 1, true}, {5, 1, false}, {5, 1, true}},
      {{16, 2, false}, {16, 1, true}, {15, 6, false}, {1, 1, true}},
      {{7, 3, false}, {7, 3, false}, {11, 4, true}, {7, 2, true}, {7, 3, true}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    status::WorkedKeys counts;
    for (const Key& k : cases[i]) counts.Add(k.band, k.mode, k.confirmed);
    ASSERT_EQ(counts.Texts().size(), cases[i].size());
    status::StatusGrid from_counts, from_texts;
    status::ResetStatusGrid(from_counts);
    status::ResetStatusGrid(from_texts);
    status::PaintWorkedKeys(counts, from_counts);
    status::PaintWorkedKeys(counts.Texts(), from_texts);
    EXPECT_EQ(from_counts.cells, from_texts.cells);
  }
}

}  // namespace
