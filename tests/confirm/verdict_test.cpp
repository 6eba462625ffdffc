// The verdict on the entry being typed, and the progress line, from status
// tables made in memory.
#include "confirm/verdict.h"

#include <gtest/gtest.h>

#include "confirm/progress.h"
#include "core/vocabulary.h"

namespace {

using confirm::EntityRow;
using confirm::StatusTable;
using confirm::Verdict;
using vocab::kNone;

constexpr int kCw = 1, kSsb = 2, kRtty = 3;
constexpr int k7 = 3, k14 = 5, k21 = 7, k10G = 16;

EntityRow Row(std::initializer_list<std::tuple<int, int, char>> cells) {
  EntityRow row;
  for (auto [band, mode, value] : cells) row.Cell(band, mode) = value;
  return row;
}

TEST(EntryVerdict, FromTheEntitysRowItsBandAndItsMode) {
  StatusTable table;
  table.rows = {
      Row({{k14, kCw, '1'}, {k14, kSsb, '0'}, {k10G, kCw, '0'}}),  // 1
      Row({}),                                                      // 2: never worked
      Row({{k10G, kSsb, '1'}}),  // 3: on 10 GHz only, which no grid band counts
  };
  struct Case {
    const char* what;
    int row, band, mode;
    Verdict verdict;
  };
  const Case cases[] = {
      {"no row found", 0, k14, kCw, Verdict::kNothing},
      {"a row the table no longer has", 4, k14, kCw, Verdict::kNothing},
      {"never worked", 2, k14, kCw, Verdict::kNewEntity},
      {"never worked, band and mode unknown", 2, kNone, kNone, Verdict::kNewEntity},
      {"worked on 10 GHz only", 3, k10G, kSsb, Verdict::kNewEntity},
      {"another band", 1, k21, kCw, Verdict::kNewBand},
      {"another band, mode unknown", 1, k7, kNone, Verdict::kNewBand},
      {"the band, another mode", 1, k14, kRtty, Verdict::kNewMode},
      {"the slot worked", 1, k14, kSsb, Verdict::kUnconfirmed},
      {"the slot confirmed", 1, k14, kCw, Verdict::kNothing},
      {"band unknown", 1, kNone, kCw, Verdict::kNothing},
      {"the band worked, mode unknown", 1, k14, kNone, Verdict::kNothing},
      {"10 GHz worked in CW", 1, k10G, kCw, Verdict::kUnconfirmed},
      {"10 GHz, another mode", 1, k10G, kSsb, Verdict::kNewMode},
  };
  for (const Case& c : cases)
    EXPECT_EQ(confirm::EntryVerdict(table, c.row, c.band, c.mode), c.verdict) << c.what;
}

// An entity counts once however many bands it is worked on, as confirmed
// when any band is; 10 GHz, which the status files do not keep, not at all.
TEST(ProgressLine, EntitiesAndAreasWorkedAndConfirmedOnAnyBand) {
  confirm::StatusTables tables;
  EXPECT_EQ(confirm::ProgressLine(tables), "DX 0/0  JA 0/0");
  tables.dx.rows = {Row({{k14, kCw, '1'}, {k7, kSsb, '0'}}), Row({{k21, kRtty, '0'}}), Row({}),
                    Row({{k10G, kCw, '1'}})};
  tables.ja.rows = {Row({{k7, kSsb, '0'}}), Row({})};
  EXPECT_EQ(confirm::ProgressLine(tables), "DX 2/1  JA 1/0");
}

}  // namespace
