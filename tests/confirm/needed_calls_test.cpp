// What is still needed with the calls to chase, read from the fixture log
// against the status the build makes of it (the fixture's expected status
// files): an unconfirmed row lists the calls of its counted contacts once
// each, a skipped contact's call is left out, the whole log is read once for
// every row, and a line's query lists exactly the contacts behind it.
#include "confirm/needed_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "confirm/list_kind.h"
#include "core/file_system.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::Need;
using confirm::NeededEntry;

int32_t HOST_CALL Share(int32_t) { return 0; }

struct Expected {
  std::string code;
  Need need;
  std::vector<std::string> calls;
};

// The fixture log with its skip mark (issued mark "N") and the status the
// build made of it.
class NeededCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLog(FixtureLog());
    api_ = FakeHostApi();
    api_.SetDbsShare = &Share;
    ScratchFolder folder("needed_calls");
    CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");
    CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
    std::string error;
    for (const confirm::ListKind* kind : {&confirm::kDxList, &confirm::kJaList})
      ASSERT_TRUE(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, *kind,
                                                tables_.Of(kind->entity), error))
          << error;
  }

  confirm::ContactSource Source() {
    return {{&api_, db_work_.data(), record_.data(), nullptr}, "Hamlog.hdb", {"", "N", ""}, modes_};
  }

  std::vector<NeededEntry> Entries(int band, int mode) {
    std::vector<NeededEntry> entries = confirm::NeededEntries(tables_, band, mode);
    std::string error;
    EXPECT_TRUE(confirm::AddCallsWorked(Source(), band, mode, entries, error)) << error;
    return entries;
  }

  confirm::StatusTables tables_;
  host::HostApi api_;
  vocab::ModeGroups modes_;
  std::array<char, host::kDbWorkSize> db_work_{};
  std::array<char, host::kRecordBufferSize> record_{};
};

void ExpectEntries(const std::vector<NeededEntry>& entries, const std::vector<Expected>& expected) {
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].code);
    EXPECT_EQ(sjis::TrimBlanks(entries[i].needed.row->code), expected[i].code);
    EXPECT_EQ(entries[i].needed.need, expected[i].need);
    EXPECT_EQ(entries[i].calls, expected[i].calls);
  }
}

int Band(const char* label) { return confirm::GridBandOfLabel(label); }

TEST_F(NeededCallsTest, UnconfirmedRowsCarryTheCallsOfTheirCountedContactsOnce) {
  const int kCw = 1;
  const struct {
    const char* what;
    int band, mode;
    std::vector<Expected> expected;
  } kCases[] = {
      // JA1XYZ twice on 14 MHz SSB: once under 500A and once under area 10.
      {"14 MHz",
       Band("14"),
       confirm::kAllModes,
       {{"500A", Need::kUnconfirmed, {"JA1XYZ"}},
        {"779A", Need::kNew, {}},
        {"10", Need::kUnconfirmed, {"JA1XYZ"}},
        {"1001", Need::kNew, {}},
        {"11", Need::kNew, {}}}},
      // K1ABC counts on 21 MHz; W1AW, skipped by its issued mark, does not.
      {"21 MHz",
       Band("21"),
       confirm::kAllModes,
       {{"500A", Need::kNew, {}},
        {"601A", Need::kUnconfirmed, {"K1ABC"}},
        {"779A", Need::kNew, {}},
        {"10", Need::kNew, {}},
        {"1001", Need::kNew, {}},
        {"11", Need::kNew, {}}}},
      // In CW only, 14 MHz's SSB contacts count for nothing.
      {"14 MHz CW",
       Band("14"),
       kCw,
       {{"500A", Need::kNew, {}},
        {"779A", Need::kNew, {}},
        {"10", Need::kNew, {}},
        {"1001", Need::kNew, {}},
        {"11", Need::kNew, {}}}},
      {"all bands", confirm::kAllBands, confirm::kAllModes,
       {{"779A", Need::kNew, {}}, {"10", Need::kUnconfirmed, {"JA1XYZ"}}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ExpectEntries(Entries(c.band, c.mode), c.expected);
  }
}

TEST_F(NeededCallsTest, TheLogIsReadOnceForEveryRow) {
  TheFakeLog().calls.clear();
  const std::vector<NeededEntry> entries = Entries(Band("14"), confirm::kAllModes);
  ASSERT_EQ(confirm::EntriesWith(entries, Need::kUnconfirmed).size(), 2u);
  EXPECT_EQ(std::count(TheFakeLog().calls.begin(), TheFakeLog().calls.end(), "HamlogOpen"), 1);
}

// A line's query lists its contacts on the band and mode chosen: the
// counted ones are the calls the line shows.
TEST_F(NeededCallsTest, ALinesQueryListsTheContactsBehindIt) {
  const int band = Band("21");
  for (const NeededEntry& entry : Entries(band, confirm::kAllModes)) {
    SCOPED_TRACE(entry.needed.row->code);
    std::vector<confirm::Contact> contacts;
    std::string error;
    ASSERT_TRUE(confirm::ReadContacts(Source(), confirm::EntryContactQuery(entry, band, confirm::kAllModes),
                                      contacts, error))
        << error;
    std::vector<std::string> counted;
    for (const confirm::Contact& c : contacts)
      if (c.counted && std::find(counted.begin(), counted.end(), c.call) == counted.end()) counted.push_back(c.call);
    EXPECT_EQ(counted, entry.calls);
  }
}

TEST_F(NeededCallsTest, TheExportNamesBandModeAndCalls) {
  const int band = Band("14");
  const std::vector<std::string> lines =
      confirm::NeededExportLines(Entries(band, confirm::kAllModes), band, confirm::kAllModes);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "kind,code,prefix,name,need,band,mode,calls");
  EXPECT_EQ(lines[1], "DX,500A,JA,Japan,unconfirmed,14,all,JA1XYZ");
  EXPECT_EQ(lines[2], "DX,779A,VK,Australia,new,14,all,");
  EXPECT_EQ(lines[3], "JA,10,,東京都,unconfirmed,14,all,JA1XYZ");
  EXPECT_EQ(confirm::NeededExportLines({}, confirm::kAllBands, 2), (std::vector<std::string>{
      "kind,code,prefix,name,need,band,mode,calls"}));
  EXPECT_EQ(confirm::NeededBandName(confirm::kAllBands), "all");
  EXPECT_EQ(confirm::NeededModeName(2), "SSB");
}

TEST_F(NeededCallsTest, TheWindowListsEachNeedUnderItsHeadings) {
  const std::vector<NeededEntry> entries = Entries(Band("14"), confirm::kAllModes);
  const std::vector<std::string> to_confirm = confirm::NeededWindowLines(entries, Need::kUnconfirmed);
  ASSERT_EQ(to_confirm.size(), 3u);
  EXPECT_EQ(to_confirm[0], "種別  コード  プリフィックス  名称    交信した局");
  EXPECT_EQ(to_confirm[1], "DX    500A    JA              Japan   JA1XYZ");
  EXPECT_EQ(to_confirm[2], "JA    10                      東京都  JA1XYZ");
  const std::vector<std::string> fresh = confirm::NeededWindowLines(entries, Need::kNew);
  ASSERT_EQ(fresh.size(), 4u);
  EXPECT_EQ(fresh[1].rfind("DX    779A    VK", 0), 0u) << fresh[1];
}

}  // namespace
}  // namespace confirm_test
