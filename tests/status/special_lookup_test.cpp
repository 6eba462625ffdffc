// The special call-sign lookup over a real log: the main grid always gets the
// call's own QSOs; the call-sign window only when the call is in the table of
// the entry's kind.
#include "status/special_lookup.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"
#include "core/host_binding.h"
#include "confirm/status_lookup.h"
#include "substitute/database.h"
#include "substitute/host_calls.h"

using namespace status;

namespace {

// Hands every substitute library function through unchanged, in the order `host::HostApi` lists
// them. The table is static, so the address given to `SessionOver` stays valid for the whole run.
const host::HostApi& SubstituteLibrary() {
  static const host::HostApi api{dbf_open, dbf_rcount, dbf_close,   HamlogOpen, HamlogClose,
                                 THW_read, THW_append, SetDbsShare, idx_open,   idx_search,
                                 idx_next, idx_close,  GetDxEntity, ThwString,  SetThBuffer};
  return api;
}

// Each test starts from the same log and tables. It has three QSOs in a scratch folder with their
// index, 3D2AG in the DX table, 8J1RL in the domestic table, both grids reset, and an entry of 21
// MHz SSB.
class Special : public ::testing::Test {
 protected:
  void SetUp() override {
    hamlog::LogWriter writer;
    std::string error;
    paths.snapshot_hdb = folder.file("Hamlog.hdb");
    paths.snapshot_dx0 = hamlog::index_path(paths.snapshot_hdb);
    ASSERT_TRUE(writer.open(paths.snapshot_hdb, &error)) << error;
    // Expected cells: 14.02 CW lands in band row 5, column 1, worked. 21.2 SSB with "  Y" lands in
    // row 7, column 2, confirmed by the third mark. The domestic 7 MHz CW lands in row 3, column
    // 1, worked.
    const char* qsos[][4] = {{"3D2AG", "14.02", "CW", ""}, {"3D2AG", "21.2", "SSB", "  Y"}, {"8J1RL", "7", "CW", ""}};
    for (const auto& q : qsos) {
      hamlog::Record r;
      r.field[1] = q[0];
      r.field[6] = q[1];
      r.field[7] = q[2];
      r.field[10] = q[3];
      ASSERT_TRUE(writer.add(r, &error)) << error;
    }
    ASSERT_TRUE(writer.finish(&error)) << error;
    // The blanks are there on purpose. The labels come back trimmed ("176", "3D2", "Fiji"), while
    // the chosen entry's call key is "3D2AG " (see the test that chooses entries).
    ASSERT_TRUE(AddDxSpecial(tables, " 3D2AG ", "176 ", " 3D2", " Fiji "));
    ASSERT_TRUE(AddJaSpecial(tables, "8J1RL  "));
    ResetStatusGrid(main.grid);
    ResetStatusGrid(call.grid);
    // This band and mode are what the highlight checks below expect: 21 MHz is row 7 of column 0,
    // and SSB is column 2 of row 0.
    entry.band_mhz = "21";
    entry.mode = "SSB";
  }

  test::ScratchFolder folder;
  core::SnapshotPaths paths;
  core::Settings settings;
  hostlink::Entry entry;  // the entry typed in the logbook
  LookupState lookup;
  SpecialTables tables;
  MainView main;
  CallView call;
  host::WorkAreas work{};
  // `work` has to stay declared above `link` so that it is already constructed when `SessionOver`
  // receives it.
  const host::LogbookSession link = host::SessionOver(&SubstituteLibrary(), work);
  const vocab::ModeGroups modes;
  // Every lookup below scans through this one bundle, using the fixture's default settings and
  // mode groups.
  const ScanSource source{link, paths, settings, modes};
};

TEST_F(Special, DxCallInTheTableFillsBothGridsAndTheCallLabels) {
  entry.call = "3D2AG";
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);
  for (const StatusGrid* grid : {&main.grid, &call.grid}) {
    EXPECT_EQ(grid->At(5, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));
    EXPECT_EQ(grid->At(7, 2), (GridCell{"   SSB", kConfirmedText, kOwnCallBack}));
  }
  EXPECT_EQ(call.lblCall, "3D2AG");
  EXPECT_EQ(call.lblCode, "176");
  EXPECT_EQ(call.lblEntity, "3D2");
  EXPECT_EQ(call.lblEntityname, "Fiji");
  // The highlight is the main window's alone.
  EXPECT_EQ(main.grid.At(7, 0).back, kHighlightBack);
  EXPECT_EQ(main.grid.At(0, 2).back, kHighlightBack);
  EXPECT_FALSE(call.grid.At(7, 0).back);
  EXPECT_FALSE(call.grid.At(0, 2).back);
}

TEST_F(Special, CallOutsideItsKindsTableLeavesTheCallWindowAlone) {
  const CallView untouched = call;
  entry.call = "8J1RL";
  // 8J1RL is only in the domestic table, so under the DX kind it still paints the main grid (7
  // MHz, row 3) but not the call window.
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);  // a domestic call in the DX table
  EXPECT_EQ(main.grid.At(3, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));
  EXPECT_EQ(call.grid.cells, untouched.grid.cells);
  EXPECT_EQ(call.lblCall, "");

  entry.call = "8J1RL";
  SpecialLookup(vocab::EntityKind::kJa, entry, source, lookup, tables, main, call);
  EXPECT_EQ(call.lblCall, "8J1RL");
  EXPECT_EQ(call.lblCode, "");
  EXPECT_EQ(call.lblEntityname, "");
  EXPECT_EQ(call.grid.At(3, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));
}

// Here the entity status is shown first and the special lookup second. Cells the scan reaches take
// the scan's paint, and the others keep the status table's paint.
TEST_F(Special, PaintsOnTopOfTheEntityStatusAndKeepsItsHighlight) {
  entry.call = "3D2AG";
  entry.code = "176";
  confirm::StatusTables status_tables;
  status_tables.dx.rows.resize(1);
  status_tables.dx.rows[0].code = "176";
  status_tables.dx.rows[0].Cell(5, 1) = confirm::kConfirmedCell;
  status_tables.dx.rows[0].Cell(1, 6) = confirm::kWorkedCell;
  confirm::ShowStatus(vocab::EntityKind::kDx, entry, status_tables, lookup, main);
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);

  // This SSTV cell comes from the status table alone, so it has no own-call back.
  EXPECT_EQ(main.grid.At(1, 6), (GridCell{"  SSTV", kWorkedText, std::nullopt}));
  // The status table marked this cell confirmed, but the log has only a worked CW QSO here. The
  // later scan repaints it as worked.
  EXPECT_EQ(main.grid.At(5, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));  // the scan paints last
  EXPECT_EQ(main.grid.At(7, 0).back, kHighlightBack);
}

TEST_F(Special, ASpecialCallTypedOverAnotherShowsOnlyItsOwnQsos) {
  entry.call = "3D2AG";
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);
  entry.call = "8J1RL";
  SpecialLookup(vocab::EntityKind::kJa, entry, source, lookup, tables, main, call);
  EXPECT_EQ(call.lblCall, "8J1RL");
  EXPECT_EQ(call.lblCode, "");
  // The call window is cleared between calls, so 3D2AG's confirmed SSB cell does not survive under
  // 8J1RL.
  EXPECT_EQ(call.grid.At(7, 2), GridCell{});
  EXPECT_EQ(call.grid.At(3, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));
}

// The call-sign window loaded while an entry is typed: the entity code's kind
// picks the table, as at the entry's change; the main grid is left as it is.
TEST_F(Special, TheCurrentEntryShowsOnAFreshCallWindowWhenItIsSpecial) {
  struct Case {
    const char* call;
    const char* code;
    const char* shown;  // lblCall afterwards
    int band, mode;     // a cell of the call's QSOs, when shown
  };
  const Case cases[] = {
      {"3D2AG", "908A", "3D2AG", 7, 2},
      {" 8J1RL ", "10", "8J1RL", 3, 1},
      {"8J1RL", "908A", "", 0, 0},  // a DX code: the domestic table is not consulted
      {"3D2AG", "", "", 0, 0},      // no code is domestic
      {"JA1ZZZ", "10", "", 0, 0},   // in no table
      {"", "908A", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + "/" + c.code);
    // Both views are reset for each case, so no case sees what an earlier one painted.
    ResetCallView(call);
    ResetStatusGrid(main.grid);
    const StatusGrid main_before = main.grid;
    entry.call = c.call;
    entry.code = c.code;
    // Code "908A" picks the DX table, while "10" or an empty code picks the domestic one. A call
    // in the other table, or in neither, leaves lblCall empty.
    ShowCurrentSpecialCall(entry, source, lookup, tables, main, call);
    EXPECT_EQ(call.lblCall, c.shown);
    if (c.band != 0) {
      EXPECT_EQ(call.grid.At(c.band, c.mode).back, kOwnCallBack);
    }
    // Row 0 and column 0 are skipped because only the grid's body must stay unchanged.
    for (int row = 1; row < kGridRows; ++row)
      for (int col = 1; col < kGridCols; ++col) EXPECT_EQ(main.grid.At(row, col), main_before.At(row, col));
  }
}

TEST_F(Special, ADxSpecialCallTypedOverAnotherDxSpecialCallShowsOnlyItsOwn) {
  ASSERT_TRUE(AddDxSpecial(tables, "VK9XX", "111A", "VK9X", "Christmas Island"));
  entry.call = "3D2AG";
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);
  ASSERT_EQ(call.grid.At(7, 2), (GridCell{"   SSB", kConfirmedText, kOwnCallBack}));
  // VK9XX has no QSO in the log, so its grid shows nothing, not what 3D2AG left.
  entry.call = "VK9XX";  // no QSO in the log
  SpecialLookup(vocab::EntityKind::kDx, entry, source, lookup, tables, main, call);
  EXPECT_EQ(call.lblCall, "VK9XX");
  EXPECT_EQ(call.lblEntityname, "Christmas Island");
  EXPECT_EQ(call.grid.At(7, 2), GridCell{});
  EXPECT_EQ(call.grid.At(5, 1), GridCell{});
}

// The defaults stand in only for what no entry has set, each on its own.
TEST_F(Special, ChoosingAnEntryKeepsTheBandAndModeAlreadySet) {
  struct Case {
    const char *band_mhz, *mode, *want_band_mhz, *want_mode;
  } cases[] = {
      {"21", "SSB", "21", "SSB"},
      {"", "SSB", "14", "SSB"},
      {"7", "", "7", "CW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.band_mhz) + "/" + c.mode);
    lookup.entry.band_mhz = c.band_mhz;
    lookup.entry.mode = c.mode;
    // Index 0 is 3D2AG. Only an empty band becomes "14" and only an empty mode becomes "CW"; a
    // value already set is kept.
    ChooseSpecialCall(0, source, lookup, tables, main, call);
    EXPECT_EQ(lookup.entry.band_mhz, c.want_band_mhz);
    EXPECT_EQ(lookup.entry.mode, c.want_mode);
  }
}

TEST_F(Special, ChoosingAnEntryShowsItsCallKeyAndTheEntityOfItsDxPosition) {
  lookup.entry.band_mhz.clear();
  lookup.entry.mode.clear();
  call.lblCode = "stale";
  // The DX entries come first, then the domestic ones; the indices passed to `ChooseSpecialCall`
  // below follow this order.
  ASSERT_EQ(SpecialCallList(tables), (std::vector<std::string>{"3D2AG", "8J1RL"}));

  ChooseSpecialCall(0, source, lookup, tables, main, call);
  EXPECT_EQ(lookup.entry.call, "3D2AG");
  EXPECT_EQ(lookup.entry.band_mhz, "14");
  EXPECT_EQ(lookup.entry.mode, "CW");
  EXPECT_EQ(call.lblCall, "3D2AG ");  // the call key, blank included
  EXPECT_EQ(call.lblCode, "176");
  EXPECT_EQ(call.lblEntityname, "Fiji");
  EXPECT_EQ(call.grid.At(7, 2), (GridCell{"   SSB", kConfirmedText, kOwnCallBack}));
  // The default 14 MHz is row 5, so the highlight moves there from the fixture's row 7.
  EXPECT_EQ(main.grid.At(5, 0).back, kHighlightBack);  // 14 MHz, the default band

  // A domestic entry: nothing of the DX entry before it stays on the window.
  ChooseSpecialCall(1, source, lookup, tables, main, call);
  EXPECT_EQ(call.lblCall, "8J1RL ");
  EXPECT_EQ(call.lblCode, "");
  EXPECT_EQ(call.lblEntity, "");
  EXPECT_EQ(call.lblEntityname, "");
  EXPECT_EQ(call.grid.At(7, 2), GridCell{});  // the DX call's QSO is gone
  EXPECT_EQ(call.grid.At(3, 1), (GridCell{"   CW", kWorkedText, kOwnCallBack}));
  // The band set by the first choice is not empty any more, so it stays.
  EXPECT_EQ(lookup.entry.band_mhz, "14");

  const CallView before = call;
  // The list holds two entries, so index 2 is past its end and leaves the window and the entry as
  // they were.
  ChooseSpecialCall(2, source, lookup, tables, main, call);  // past the list: nothing happens
  EXPECT_EQ(call.lblCall, before.lblCall);
  EXPECT_EQ(lookup.entry.call, "8J1RL");
}

TEST(SpecialTables, HoldAHundredAndOneEntriesEach) {
  SpecialTables tables;
  // Each table takes 101 entries, C0–C100 and J0–J100. The 102nd add returns false and is not
  // stored, so the DX size stays 101 and the last domestic entry stays J100.
  for (int i = 0; i < 101; ++i) {
    EXPECT_TRUE(AddDxSpecial(tables, "C" + std::to_string(i), "", "", ""));
    EXPECT_TRUE(AddJaSpecial(tables, "J" + std::to_string(i)));
  }
  EXPECT_FALSE(AddDxSpecial(tables, "C101", "", "", ""));
  EXPECT_FALSE(AddJaSpecial(tables, "J101"));
  EXPECT_EQ(tables.dx.size(), 101u);
  EXPECT_EQ(tables.ja.back(), "J100");
}

}  // namespace
