// The live link against logbooks that keep the window protocol but answer
// and store each in a way of their own: the reply from window 0 or another
// window of the logbook, the count raised before the form clears, a message
// box between store and clear, a long line 0, a count reply ending in CR LF.
// Then the operator's quick hands: the mode changed and stored within one
// poll, and contacts stored back to back with the next call typed at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/app/tovaro_link_fixture.h"
#include "text/sjis.h"

namespace {

using namespace tovaro_form;
using test::kAustralia;
using test::kCw;
using test::kSsb;
using test::TextOf;
using test::WaitFor;

struct Variant {
  const char* what;
  const char* switches;
  bool box;  // the logbook shows a box between store and clear
};

class LogbookVariants : public test::MainWindowLink {
 protected:
  // The store button clicked without waiting for it: a logbook with a box
  // returns from the click only once the box is closed.
  void PostStore() { PostMessageA(GetDlgItem(logbook_, hamlogw::kStoreButton), BM_CLICK, 0, 0); }

  void End() {
    PostMessageA(main_, WM_COMMAND, kMnuEnd, 0);
    EXPECT_TRUE(tovaro_.Ended(10000));
    EXPECT_TRUE(hamlogw_.Ended(10000)) << "the logbook closes with Tovaro";
  }

  // Every record's fields 1 to 16, blanks trimmed (the library hands the
  // entity code out padded).
  static std::vector<std::vector<std::string>> Records(const std::string& path) {
    std::vector<std::vector<std::string>> records;
    hamlog::for_each_record(path, [&](int32_t, const hamlog::Record& r) {
      std::vector<std::string> fields;
      for (int f = 1; f <= 16; ++f) fields.emplace_back(sjis::TrimBlanks(r.field[f]));
      records.push_back(fields);
    });
    return records;
  }

  std::string DxCell(int band, int mode) { return StatusCell("DX_qsos.csv", kAustralia, 3, band, mode); }

  const int b18 = vocab::BandIndexOf(18);
};

class EachLogbook : public LogbookVariants, public testing::WithParamInterface<Variant> {};

TEST_P(EachLogbook, TheTypedEntryIsShownAndTheStoredOneAppendedOnceAndMarked) {
  const Variant& v = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach(v.switches));
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; })) << "the entry is not shown";
  EXPECT_EQ(TextOf(main_, kLblMode), "CW");
  PostStore();
  if (v.box) {
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindWindowA("#32770", "Hamlogw")) != nullptr; }));
    // The count rose before the box: the contact reaches the snapshot while
    // the box is still up.
    ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }
  ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode).empty(); }, 10000)) << "the form never cleared";
  Sleep(1200);
  ASSERT_EQ(hamlog::count_records(Snapshot()), 3);
  EXPECT_EQ(SnapshotRecord(3).field[1], "VK5DDD");
  EXPECT_EQ(SnapshotRecord(3).field[16], "8");
  ASSERT_EQ(DxCell(b18, kCw), " ");
  End();
  EXPECT_EQ(DxCell(b18, kCw), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Logbooks, EachLogbook,
    testing::Values(Variant{"reply from its window", "", false}, Variant{"reply wParam 0", "--reply-from=zero", false},
                    Variant{"reply from another window", "--reply-from=other", false},
                    Variant{"count before clear", "--clear-late", false},
                    Variant{"box between store and clear", "--box-before-clear", true},
                    Variant{"long line 0", "--long-line0", false},
                    Variant{"count with CR LF", "--count-crlf", false}),
    [](const testing::TestParamInfo<Variant>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// The mode changed from CW to SSB and stored before the next poll: the
// snapshot holds SSB, as the log does, and the SSB cell is the one marked.
TEST_F(LogbookVariants, TheModeChangedAndStoredWithinOnePollIsAppendedAsStored) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblMode) == "CW"; }));
  Type(7, "SSB");
  PostStore();
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 3; }));
  Sleep(1200);
  ASSERT_EQ(hamlog::count_records(Snapshot()), 3);
  EXPECT_EQ(SnapshotRecord(3).field[7], "SSB");
  End();
  EXPECT_EQ(DxCell(b18, kSsb), "0");
  EXPECT_EQ(DxCell(b18, kCw), " ");
}

// A pile-up: two contacts stored back to back, the next call typed at once,
// so the form is never seen empty. Both reach the snapshot, in order, and the
// snapshot ends equal to the log.
TEST_F(LogbookVariants, ContactsStoredBackToBackAreBothAppendedInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach());
  TypeEntry("VK5DDD", "18.100", "CW", kAustralia);
  ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLblCode) == kAustralia; }));
  Store();
  TypeEntry("VK6EEE", "21.200", "SSB", kAustralia);
  Store();
  TypeEntry("VK7FFF", "24.900", "CW", kAustralia);
  ASSERT_NO_FATAL_FAILURE(WaitForCount("4"));
  ASSERT_TRUE(WaitFor([&] { return hamlog::count_records(Snapshot()) >= 4; }));
  Sleep(1200);
  EXPECT_EQ(Records(Snapshot()), Records(log_));
  ASSERT_EQ(hamlog::count_records(Snapshot()), 4);
  EXPECT_EQ(SnapshotRecord(3).field[1], "VK5DDD");
  EXPECT_EQ(SnapshotRecord(4).field[1], "VK6EEE");
  End();
  EXPECT_EQ(DxCell(b18, kCw), "0");
  EXPECT_EQ(DxCell(vocab::BandIndexOf(21), kSsb), "0");
}

}  // namespace
