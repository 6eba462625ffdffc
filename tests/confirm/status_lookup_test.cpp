// The status lookup against hand-made status tables: what the grid, the
// labels and the lookup's position show, and what a newly logged QSO marks.
#include "confirm/status_lookup.h"

#include <gtest/gtest.h>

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
    DxStatusTable().rows = {Row("  100 ", "W", "United States"), Row("272", "ZS", "South Africa")};
    DxStatusTable().rows[1].Cell(5, 1) = kConfirmedCell;
    DxStatusTable().rows[1].Cell(5, 2) = kWorkedCell;
    DxStatusTable().rows[1].Cell(16, 1) = kWorkedCell;  // 10 GHz: never shown
    JaStatusTable().rows = {Row("0101", "", "宗谷"), Row("10", "", "東京都")};
    JaStatusTable().rows[1].Cell(7, 4) = kConfirmedCell;
    state.cur_band_mhz = "14";
    state.cur_mode = "CW";
  }
  void TearDown() override {
    DxStatusTable().rows.clear();
    JaStatusTable().rows.clear();
  }

  int FilledCells() const {
    int filled = 0;
    for (int band = 1; band < status::kGridRows; ++band)
      for (int mode = 1; mode < status::kGridCols; ++mode)
        filled += !(view.grid.At(band, mode) == GridCell{});
    return filled;
  }

  SessionState state;
  MainView view;
};

TEST_F(StatusLookup, DxEntityPaintsConfirmedRedAndWorkedBlue) {
  state.cur_code = "272";
  state.cur_call = "ZS6AA";
  view.grid.row = 4;
  view.grid.col = 4;
  ShowDxStatus(state, view);

  EXPECT_EQ(state.status_row, 2);
  EXPECT_EQ(view.lblCode, "272");
  EXPECT_EQ(view.lblEntity, "ZS");
  EXPECT_EQ(view.lblEntityname, "South Africa");
  EXPECT_EQ(view.grid.At(5, 1), (GridCell{"   CW", status::kConfirmedText, std::nullopt}));
  EXPECT_EQ(view.grid.At(5, 2), (GridCell{"   SSB", status::kWorkedText, std::nullopt}));
  EXPECT_EQ(FilledCells(), 2);
  EXPECT_EQ(view.grid.row, 0);
  EXPECT_EQ(view.grid.col, 0);
  EXPECT_EQ(state.prev_code, "272");
  EXPECT_EQ(state.prev_call, "ZS6AA");
  EXPECT_EQ(state.prev_band_mhz, "14");
  EXPECT_EQ(state.prev_mode, "CW");
  EXPECT_EQ(state.prev_band_index, "5");
}

TEST_F(StatusLookup, CodesCompareTrimmedAndExactly) {
  state.cur_code = "100  ";
  ShowDxStatus(state, view);
  EXPECT_EQ(state.status_row, 1);
  EXPECT_EQ(view.lblCode, "  100 ");  // as the table holds it

  state.cur_code = "27";
  ShowDxStatus(state, view);
  EXPECT_EQ(state.status_row, 0);
}

TEST_F(StatusLookup, UnknownCodeLeavesTheGridEmptyAndMarksNothing) {
  ShowDxStatus(state, view);  // a lookup that found something first
  state.cur_code = "999";
  view.lblCode = "keep";
  ShowDxStatus(state, view);
  EXPECT_EQ(state.status_row, 0);
  EXPECT_EQ(FilledCells(), 0);
  EXPECT_EQ(view.lblEntity, "");
  EXPECT_EQ(view.lblEntityname, "");
  EXPECT_EQ(view.grid.At(5, 0).back, status::kHighlightBack);  // the highlight still shows

  const auto before = DxStatusTable().rows;
  state.append_pending = "1";
  MarkDxWorked(state);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(DxStatusTable().rows[i].cells, before[i].cells);
  EXPECT_EQ(state.append_pending, "1");
}

TEST_F(StatusLookup, DomesticAreaWritesOnlyTheName) {
  state.cur_code = "10";
  view.lblCode = "10";
  view.lblEntity = "old";
  ShowJaStatus(state, view);
  EXPECT_EQ(state.status_row, 2);
  EXPECT_EQ(view.lblCode, "10");
  EXPECT_EQ(view.lblEntity, "");
  EXPECT_EQ(view.lblEntityname, "東京都");
  EXPECT_EQ(view.grid.At(7, 4), (GridCell{"   FM", status::kConfirmedText, std::nullopt}));
  EXPECT_EQ(FilledCells(), 1);
}

TEST_F(StatusLookup, NewlyLoggedQsoIsMarkedWorkedOnlyOnABlankCell) {
  state.cur_code = "100";
  state.cur_band_mhz = "7";
  state.cur_mode = "SSB";
  ShowDxStatus(state, view);
  state.append_pending = "1";
  MarkDxWorked(state);
  EXPECT_EQ(DxStatusTable().rows[0].Cell(3, 2), kWorkedCell);
  EXPECT_EQ(state.append_pending, "0");
  ShowDxStatus(state, view);  // the next lookup shows it
  EXPECT_EQ(view.grid.At(3, 2), (GridCell{"   SSB", status::kWorkedText, std::nullopt}));

  state.cur_code = "10";
  state.cur_mode = "FM";
  state.cur_band_mhz = "21";
  ShowJaStatus(state, view);
  state.append_pending = "1";
  MarkJaWorked(state);
  EXPECT_EQ(JaStatusTable().rows[1].Cell(7, 4), kConfirmedCell);
  EXPECT_EQ(state.append_pending, "0");
}

TEST_F(StatusLookup, MarkingNeedsAPendingAppendAndARecognisedBandAndMode) {
  struct Case {
    const char* band_mhz;
    const char* mode;
    const char* pending;
    char cell;  // DX row 1 at the entry's band and mode afterwards
  };
  const Case cases[] = {
      {"5", "CW", "1", kNotWorked},       // band not recognised
      {"14", "USB", "1", kNotWorked},     // mode not recognised
      {"14", "CW", "0", kNotWorked},      // nothing appended
      {"14", "CW", "", kNotWorked},
      {"10000", "CW", "1", kWorkedCell},  // 10 GHz is counted, though never shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.band_mhz) + " " + c.mode + " " + c.pending);
    DxStatusTable().rows[0] = Row("100", "W", "United States");
    state.cur_code = "100";
    state.cur_band_mhz = c.band_mhz;
    state.cur_mode = c.mode;
    ShowDxStatus(state, view);
    state.append_pending = c.pending;
    MarkDxWorked(state);
    int band = vocab::BandIndexOf(vocab::NumericValue(c.band_mhz));
    if (band != vocab::kNone) {
      EXPECT_EQ(DxStatusTable().rows[0].Cell(band, 1), c.cell);
      int filled = 0;
      for (char cell : DxStatusTable().rows[0].cells) filled += cell != kNotWorked;
      EXPECT_EQ(filled, c.cell == kNotWorked ? 0 : 1);
    }
    EXPECT_EQ(state.append_pending, c.cell == kNotWorked ? c.pending : "0");
  }
}

TEST_F(StatusLookup, APositionOutsideARebuiltTableMarksNothing) {
  state.cur_code = "272";
  ShowDxStatus(state, view);
  DxStatusTable().rows.resize(1);  // a build replaced the tables meanwhile
  state.append_pending = "1";
  MarkDxWorked(state);
  for (char cell : DxStatusTable().rows[0].cells) EXPECT_EQ(cell, kNotWorked);
  EXPECT_EQ(state.append_pending, "0");
}

}  // namespace
