// The status lookup against hand-made status tables: what the grid, the
// labels and the lookup's position show, and what a newly logged QSO marks.
#include "confirm/status_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "confirm/export_log.h"
#include "core/mode_groups.h"

using namespace confirm;
using status::GridCell;
using status::MainView;

namespace {

EntityRow Row(const char* code, const char* prefix, const char* name) {
  EntityRow row;
  row.code = code;
  row.prefix = prefix;
  row.name = name;
  return row;
}

class StatusLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.dx.rows = {Row("  100 ", "W", "United States"), Row("272", "ZS", "South Africa")};
    tables.dx.rows[1].Cell(5, 1) = kConfirmedCell;
    tables.dx.rows[1].Cell(5, 2) = kWorkedCell;
    tables.dx.rows[1].Cell(16, 1) = kWorkedCell;  // 10 GHz: never shown
    tables.ja.rows = {Row("0101", "", "宗谷"), Row("10", "", "東京都")};
    tables.ja.rows[1].Cell(7, 4) = kConfirmedCell;
    entry.band_mhz = "14";
    entry.mode = "CW";
  }

  // A contact of the entry last looked up, stored: its entity's cell at the
  // entry's band and mode.
  void MarkLookedUp(vocab::EntityKind kind) {
    MarkWorked(kind, tables, lookup.entry.code, lookup.status_band, lookup.status_mode);
  }

  int FilledCells() const {
    int filled = 0;
    for (int band = 1; band < status::kGridRows; ++band)
      for (int mode = 1; mode < status::kGridCols; ++mode)
        filled += !(view.grid.At(band, mode) == GridCell{});
    return filled;
  }

  StatusTables tables;
  hostlink::Entry entry;  // the entry the link hands the lookup
  status::LookupState lookup;
  MainView view;
};

TEST_F(StatusLookup, DxEntityPaintsConfirmedRedAndWorkedBlue) {
  entry.code = "272";
  entry.call = "ZS6AA";
  view.grid.row = 4;
  view.grid.col = 4;
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);

  EXPECT_EQ(lookup.status_row, 2);
  EXPECT_EQ(view.lblCode, "272");
  EXPECT_EQ(view.lblEntity, "ZS");
  EXPECT_EQ(view.lblEntityname, "South Africa");
  EXPECT_EQ(view.grid.At(5, 1), (GridCell{"   CW", status::kConfirmedText, std::nullopt}));
  EXPECT_EQ(view.grid.At(5, 2), (GridCell{"   SSB", status::kWorkedText, std::nullopt}));
  EXPECT_EQ(FilledCells(), 2);
  EXPECT_EQ(view.grid.row, 0);
  EXPECT_EQ(view.grid.col, 0);
  // The entry the grids show, and its band index.
  EXPECT_EQ(lookup.entry.code, "272");
  EXPECT_EQ(lookup.entry.call, "ZS6AA");
  EXPECT_EQ(lookup.entry.band_mhz, "14");
  EXPECT_EQ(lookup.entry.mode, "CW");
  EXPECT_EQ(lookup.status_band, 5);
}

TEST_F(StatusLookup, CodesCompareTrimmedAndExactly) {
  entry.code = "100  ";
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
  EXPECT_EQ(lookup.status_row, 1);
  EXPECT_EQ(view.lblCode, "  100 ");  // as the table holds it

  entry.code = "27";
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
  EXPECT_EQ(lookup.status_row, 0);
}

TEST_F(StatusLookup, UnknownCodeLeavesTheGridEmptyAndMarksNothing) {
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);  // a lookup that found something first
  entry.code = "999";
  view.lblCode = "keep";
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
  EXPECT_EQ(lookup.status_row, 0);
  EXPECT_EQ(FilledCells(), 0);
  EXPECT_EQ(view.lblEntity, "");
  EXPECT_EQ(view.lblEntityname, "");
  EXPECT_EQ(view.grid.At(5, 0).back, status::kHighlightBack);  // the highlight still shows

  const auto before = tables.dx.rows;
  MarkLookedUp(vocab::EntityKind::kDx);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(tables.dx.rows[i].cells, before[i].cells);
}

TEST_F(StatusLookup, DomesticAreaWritesOnlyTheName) {
  entry.code = "10";
  view.lblCode = "10";
  view.lblEntity = "old";
  ShowStatus(vocab::EntityKind::kJa, entry, tables, lookup, view);
  EXPECT_EQ(lookup.status_row, 2);
  EXPECT_EQ(view.lblCode, "10");
  EXPECT_EQ(view.lblEntity, "");
  EXPECT_EQ(view.lblEntityname, "東京都");
  EXPECT_EQ(view.grid.At(7, 4), (GridCell{"   FM", status::kConfirmedText, std::nullopt}));
  EXPECT_EQ(FilledCells(), 1);
}

TEST_F(StatusLookup, NewlyLoggedQsoIsMarkedWorkedOnlyOnABlankCell) {
  entry.code = "100";
  entry.band_mhz = "7";
  entry.mode = "SSB";
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
  MarkLookedUp(vocab::EntityKind::kDx);
  EXPECT_EQ(tables.dx.rows[0].Cell(3, 2), kWorkedCell);
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);  // the next lookup shows it
  EXPECT_EQ(view.grid.At(3, 2), (GridCell{"   SSB", status::kWorkedText, std::nullopt}));

  entry.code = "10";
  entry.mode = "FM";
  entry.band_mhz = "21";
  ShowStatus(vocab::EntityKind::kJa, entry, tables, lookup, view);
  MarkLookedUp(vocab::EntityKind::kJa);
  EXPECT_EQ(tables.ja.rows[1].Cell(7, 4), kConfirmedCell);
}

TEST_F(StatusLookup, MarkingNeedsARecognisedBandAndMode) {
  struct Case {
    const char* band_mhz;
    const char* mode;
    char cell;  // DX row 1 at the entry's band and mode afterwards
  };
  const Case cases[] = {
      {"5", "CW", kNotWorked},       // band not recognised
      {"14", "USB", kNotWorked},     // mode not recognised
      {"10000", "CW", kWorkedCell},  // 10 GHz is counted, though never shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.band_mhz) + " " + c.mode);
    tables.dx.rows[0] = Row("100", "W", "United States");
    entry.code = "100";
    entry.band_mhz = c.band_mhz;
    entry.mode = c.mode;
    ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
    MarkLookedUp(vocab::EntityKind::kDx);
    int band = vocab::BandIndexOf(vocab::NumericValue(c.band_mhz));
    if (band != vocab::kNone) {
      EXPECT_EQ(tables.dx.rows[0].Cell(band, 1), c.cell);
      int filled = 0;
      for (char cell : tables.dx.rows[0].cells) filled += cell != kNotWorked;
      EXPECT_EQ(filled, c.cell == kNotWorked ? 0 : 1);
    }
  }
}

TEST_F(StatusLookup, APositionOutsideARebuiltTableMarksNothing) {
  entry.code = "272";
  ShowStatus(vocab::EntityKind::kDx, entry, tables, lookup, view);
  tables.dx.rows.resize(1);  // a build replaced the tables meanwhile
  MarkLookedUp(vocab::EntityKind::kDx);
  for (char cell : tables.dx.rows[0].cells) EXPECT_EQ(cell, kNotWorked);
}

// A stored contact marks exactly the cells the next build counts it in, by
// the build's own rule: the skip marks (a missing mark read as the export
// reads it), the band by the full frequency value, the mode groups with the
// operator's texts, and a Japanese station's area counted for "500A" too. A
// QSO the build leaves out marks nothing.
TEST(StoredQsoMark, MarksWhatTheBuildCountsAndNothingItLeavesOut) {
  vocab::ModeGroups modes;
  modes.added[4] = {"FT8"};
  struct Case {
    const char* what;
    const char* call;
    const char* frequency;
    const char* mode;
    const char* code;
    const char* marks;
    vocab::SkipMarks skip;
    std::vector<std::string> marked;  // "dx|ja code band mode"
  };
  const std::vector<Case> cases = {
      {"a DX contact", "VK2AAA", "14.025", "CW", "776A  ", "J  ", {}, {"dx 776A 5 1"}},
      {"its route mark skipped", "VK2AAA", "14.025", "CW", "776A", "Q  ", {"Q", "", ""}, {}},
      {"its received mark skipped", "VK2AAA", "14.025", "CW", "776A", "J *", {"", "", "*"}, {}},
      {"a short mark field, an issued set", "VK2AAA", "14.025", "CW", "776A", "J", {"", "N", ""}, {}},
      {"another set's mark", "VK2AAA", "14.025", "CW", "776A", "JN*", {"N", "", ""}, {"dx 776A 5 1"}},
      {"band by the full value, not the integer part", "VK2AAA", "4.5", "CW", "776A", "", {}, {}},
      {"10.1 MHz", "VK2AAA", "10.1", "SSB", "776A", "", {}, {"dx 776A 4 2"}},
      {"10 GHz, counted though never shown", "VK2AAA", "10450", "CW", "776A", "", {}, {"dx 776A 16 1"}},
      {"a mode outside the groups", "VK2AAA", "14.025", "DSB", "776A", "", {}, {}},
      {"an operator's mode text", "VK2AAA", "14.074", "FT8", "776A", "", {}, {"dx 776A 5 5"}},
      {"a Japanese station's area", "JA1ABC", "7.010", "CW", "10", "", {}, {"dx 500A 3 1", "ja 10 3 1"}},
      {"an area code with a foreign call", "K1ABC", "14.025", "RTTY", "10", "", {}, {"ja 10 5 3"}},
      {"no code", "JA1ABC", "7.010", "CW", "", "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatusTables tables;
    tables.dx.rows = {Row("776A", "VK", "Australia"), Row("500A", "JA", "Japan")};
    tables.ja.rows = {Row("10", "", "東京都")};
    tables.dx.rows[0].Cell(7, 1) = kConfirmedCell;  // stays confirmed
    FieldTexts qso;
    qso[vocab::kCall - 1] = c.call;
    qso[vocab::kFrequency - 1] = c.frequency;
    qso[vocab::kMode - 1] = c.mode;
    qso[vocab::kEntityCode - 1] = c.code;
    qso[vocab::kQslMarks - 1] = c.marks;
    MarkStoredQso(tables, qso, c.skip, modes);
    std::vector<std::string> marked;
    for (const auto& [kind, table] : {std::pair{"dx", &tables.dx}, std::pair{"ja", &tables.ja}})
      for (const EntityRow& row : table->rows)
        for (int band = 1; band <= kTableBands; ++band)
          for (int mode = 1; mode <= kTableModes; ++mode)
            if (row.Cell(band, mode) == kWorkedCell)
              marked.push_back(std::string(kind) + " " + row.code + " " + std::to_string(band) + " " +
                               std::to_string(mode));
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(tables.dx.rows[0].Cell(7, 1), kConfirmedCell);
    // The build's export of the same record names the same cells.
    ExportScratch scratch;
    scratch.modes = vocab::ModeMemo(modes);
    ExportRecord(qso, c.skip, scratch);
    EXPECT_EQ(scratch.lines.dx.empty() && scratch.lines.ja.empty(), c.marked.empty());
  }
}

}  // namespace
