// The contacts behind a cell, read from the fixture log, against the status
// the build makes of that log (the fixture's expected status files): a
// skipped contact is listed and not counted, a confirmed one is, and a cell
// the build left blank lists only skipped contacts.
#include "confirm/contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confirm/list_kind.h"
#include "confirm/status_lookup.h"
#include "confirm/summary.h"
#include "core/file_system.h"
#include "status/status_grid.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::Contact;
using confirm::ContactQuery;

int32_t HOST_CALL Share(int32_t) { return 0; }

// The fixture log with its skip mark: issued mark "N".
class ContactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLog(FixtureLog());
    api_ = FakeHostApi();
    api_.SetDbsShare = &Share;
  }

  std::vector<Contact> Read(const ContactQuery& query) {
    std::vector<Contact> contacts;
    std::string error;
    const confirm::ContactSource source{{&api_, db_work_.data(), record_.data(), nullptr}, "Hamlog.hdb",
                                        {"", "N", ""}, modes_};
    EXPECT_TRUE(confirm::ReadContacts(source, query, contacts, error)) << error;
    return contacts;
  }

  host::HostApi api_;
  vocab::ModeGroups modes_;
  std::array<char, host::kDbWorkSize> db_work_{};
  std::array<char, host::kRecordBufferSize> record_{};
};

struct Expected {
  long record;
  bool confirmed, counted;
};

void ExpectContacts(const std::vector<Contact>& contacts, const std::vector<Expected>& expected) {
  ASSERT_EQ(contacts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(contacts[i].record, expected[i].record);
    EXPECT_EQ(contacts[i].confirmed, expected[i].confirmed);
    EXPECT_EQ(contacts[i].counted, expected[i].counted);
    EXPECT_EQ(contacts[i].call, FixtureLog()[expected[i].record - 1].call);
    // The fake log's date and time fields hold their field numbers.
    EXPECT_EQ(contacts[i].date, "f2");
    EXPECT_EQ(contacts[i].time, "f3");
  }
}

TEST_F(ContactsTest, CellsListTheirContactsWithTheBuildsRule) {
  const struct {
    const char* code;
    int band, mode;
    std::vector<Expected> expected;
  } kCases[] = {
      // Confirmed, then worked only; the area and, for a Japanese call, 500A.
      {"1001", 3, 1, {{1, true, true}, {2, false, true}}},
      {"500A", 3, 1, {{1, true, true}, {2, false, true}}},
      // A worked contact, then one skipped by its issued mark though received.
      {"601A", 7, 2, {{5, false, true}, {6, true, false}}},
      // A mark field too short for the issued position is skipped: the cell
      // is blank and lists that contact alone.
      {"779A", 10, 6, {{14, false, false}}},
      // 10450 (no grid row), 4.5 and "1.9/3.5" (no band) and USB (no group)
      // are behind no cell.
      {"779A", confirm::kAllBands, confirm::kAllModes, {{14, false, false}}},
      // A DX call's line under an area code is listed by that code.
      {"1001", confirm::kAllBands, confirm::kAllModes, {{1, true, true}, {2, false, true}, {11, false, true},
                                                        {16, true, true}}},
      {"779A", 3, 1, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " band " + std::to_string(c.band) + " mode " + std::to_string(c.mode));
    ContactQuery query;
    query.code = c.code;
    query.band = c.band;
    query.mode = c.mode;
    ExpectContacts(Read(query), c.expected);
  }
}

TEST_F(ContactsTest, ACallListsItsOwnContactsOnly) {
  ContactQuery query;
  query.call = "K1ABC";
  ExpectContacts(Read(query), {{4, true, true}, {5, false, true}, {11, false, true}});
}

// Every cell of the build's status agrees with its contacts: "1" exactly
// when a counted contact is confirmed, "0" or "1" exactly when one counts.
TEST_F(ContactsTest, EveryCellOfTheBuiltStatusAgreesWithItsContacts) {
  ScratchFolder folder("contacts_status");
  CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");
  CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
  int cells_worked = 0;
  for (const confirm::ListKind* kind : {&confirm::kDxList, &confirm::kJaList}) {
    confirm::StatusTable table;
    std::string error;
    ASSERT_TRUE(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, *kind, table, error)) << error;
    for (const confirm::EntityRow& row : table.rows) {
      ContactQuery query;
      query.code = std::string(sjis::TrimBlanks(row.code));
      const std::vector<Contact> contacts = Read(query);
      for (int band = 1; band <= confirm::kSavedBands; ++band)
        for (int mode = 1; mode <= confirm::kTableModes; ++mode) {
          bool counted = false, confirmed = false;
          for (const Contact& c : contacts)
            if (c.band == band && c.mode_group == mode && c.counted) counted = true, confirmed |= c.confirmed;
          const char cell = row.Cell(band, mode);
          SCOPED_TRACE(query.code + " band " + std::to_string(band) + " mode " + std::to_string(mode));
          EXPECT_EQ(cell == confirm::kWorkedCell || cell == confirm::kConfirmedCell, counted);
          EXPECT_EQ(cell == confirm::kConfirmedCell, confirmed);
          cells_worked += counted;
        }
    }
  }
  EXPECT_GT(cells_worked, 5);
}

// A grid as the lookup paints it from the built status: every cell of a
// band and a mode group lists the contacts that give it its colour, and only
// contacts of its band and group; the corner, the headings and places off
// the grid list nothing.
TEST_F(ContactsTest, EachGridCellListsTheContactsOfItsColour) {
  ScratchFolder folder("contacts_grid");
  CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");
  CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
  confirm::StatusTables tables;
  std::string error;
  ASSERT_TRUE(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kDxList, tables.dx, error));
  ASSERT_TRUE(confirm::ReadStatusForSummary(core::PlatformFileSystem(), folder.path, confirm::kJaList, tables.ja, error));
  for (const char* code : {"601A", "1001", "779A"}) {
    hostlink::Entry entry;
    entry.code = code;
    status::LookupState lookup;
    status::MainView view;
    confirm::ShowStatus(vocab::EntityKindOf(code), entry, tables, lookup, view);
    for (int row = -1; row <= status::kGridRows; ++row)
      for (int col = -1; col <= status::kGridCols; ++col) {
        SCOPED_TRACE(std::string(code) + " row " + std::to_string(row) + " col " + std::to_string(col));
        ContactQuery query;
        query.code = code;
        const bool band_and_mode = row >= 1 && row < status::kGridRows && col >= 1 && col < status::kGridCols;
        ASSERT_EQ(confirm::QueryOfCell(row, col, query), band_and_mode);
        if (!band_and_mode) continue;
        bool counted = false, confirmed = false;
        for (const Contact& c : Read(query)) {
          EXPECT_EQ(c.band, row);
          EXPECT_EQ(c.mode_group, col);
          counted |= c.counted;
          confirmed |= c.counted && c.confirmed;
        }
        const status::GridCell& cell = view.grid.At(row, col);
        EXPECT_EQ(cell.fore == status::kConfirmedText, confirmed);
        EXPECT_EQ(cell.fore == status::kWorkedText, counted && !confirmed);
      }
  }
}

// The contacts window's caption: the code and name as the status row holds
// them (trimmed), the code alone when no row has it, or the call.
TEST(ContactsTitle, NamesTheEntityOrTheCallWithTheBandAndTheMode) {
  confirm::StatusTables tables;
  tables.dx.rows.resize(1);
  tables.dx.rows[0].code = "776A  ";
  tables.dx.rows[0].name = "Australia   ";
  tables.ja.rows.resize(1);
  tables.ja.rows[0].code = "1001  ";
  tables.ja.rows[0].name = "宗谷 ";
  const int b14 = vocab::BandIndexOf(14);
  const struct {
    const char *code, *call;
    int band, mode;
    const char* title;
  } kCases[] = {
      {"776A", "", b14, 1, "交信一覧 - 776A Australia - 14 MHz CW"},
      {"1001", "", 1, 6, "交信一覧 - 1001 宗谷 - 1.9 MHz SSTV"},
      {"999Z", "", confirm::kAllBands, confirm::kAllModes, "交信一覧 - 999Z - 全バンド 全モード"},
      {"", "VK2AAA", vocab::kGridBandCount, 2, "交信一覧 - VK2AAA - 5600 MHz SSB"},
  };
  for (const auto& c : kCases) {
    ContactQuery query;
    query.code = c.code;
    query.call = c.call;
    query.band = c.band;
    query.mode = c.mode;
    EXPECT_EQ(confirm::ContactsTitle(query, tables), c.title);
  }
}

TEST(ContactLines, CsvQuotesOnlyWhatNeedsIt) {
  Contact c;
  c.date = "24/01/02";
  c.time = "12:34J";
  c.call = "JA1ABC";
  c.frequency = "7.025";
  c.mode = "CW";
  c.qsl = "J,\"";
  c.confirmed = true;
  const std::vector<std::string> lines = confirm::ContactCsvLines({c});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "date,time,call,frequency,mode,qsl,confirmed,counted");
  EXPECT_EQ(lines[1], "24/01/02,12:34J,JA1ABC,7.025,CW,\"J,\"\"\",1,0");
}

}  // namespace
}  // namespace confirm_test
