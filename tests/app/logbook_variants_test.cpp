// The live link against logbooks that keep the window protocol but answer
// and store each in a way of their own: the reply from window 0 or another
// window of the logbook, the count raised before the form clears, a message
// box between store and clear, a long line 0, a count reply ending in CR LF,
// the request's wParam echoed back.
// Then the operator's quick hands: the mode changed and stored within one
// poll, and contacts stored back to back with the next call typed at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/messages.h"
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

  // The log keeps only its first `keep` records: the operator deleted the
  // rest in the logbook.
  void KeepOnly(int keep) {
    std::vector<hamlog::Record> kept;
    hamlog::for_each_record(log_, [&](int32_t n, const hamlog::Record& r) {
      if (n <= keep) kept.push_back(r);
    });
    DeleteFileA(log_.c_str());
    for (const char* extension : hamlog::kCompanionExtensions)
      DeleteFileA(hamlog::companion_path(log_, extension).c_str());
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    for (const hamlog::Record& r : kept) ASSERT_TRUE(writer.add(r, &error)) << error;
    ASSERT_TRUE(writer.finish(&error)) << error;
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
                    Variant{"reply naming the requester", "--reply-from=requester", false},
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

// A session the log changes under in every way it may: contacts stored,
// records deleted, a record without a call stored by another program, a
// full disk freed again, and after each store a fake count (wParam 0) while
// the count request waits. At each step the snapshot is the log, record by
// record.
TEST_F(LogbookVariants, AfterAnEventfulSessionTheSnapshotIsTheLog) {
  ASSERT_NO_FATAL_FAILURE(StartBothAndAttach("--fake-count"));
  auto synced = [&] { return WaitFor([&] { return Records(Snapshot()) == Records(log_); }, 10000); };
  auto store = [&](const char* call, const char* freq) {
    TypeEntry(call, freq, "CW", kAustralia);
    Store();
  };
  store("VK5DDD", "18.100");
  ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
  ASSERT_TRUE(synced()) << "a stored contact";

  ASSERT_NO_FATAL_FAILURE(KeepOnly(1));  // the operator deleted records 2 and 3
  ASSERT_NO_FATAL_FAILURE(WaitForCount("1"));
  ASSERT_TRUE(synced()) << "records deleted";

  std::string error;
  ASSERT_TRUE(hamlog::append_record(log_, test::Qso("", "7.010", "CW", "J  "), &error)) << error;
  store("VK6EEE", "21.200");
  ASSERT_NO_FATAL_FAILURE(WaitForCount("3"));
  ASSERT_TRUE(synced()) << "a record without a call";

  const std::string full = hamlog::full_disk_marker(Snapshot());
  test::WriteFile(full, "");
  store("VK7FFF", "24.900");
  HWND box = drive::WaitForTop("#32770", "Tovaro");
  ASSERT_TRUE(box) << "the failed append is not said";
  const std::string said = drive::ChildText(box, 0xFFFF), expected = msg::SnapshotAppendFailed("");
  EXPECT_EQ(said.substr(said.size() - std::min(said.size(), expected.size())), expected) << said;
  drive::Click(box, IDOK);
  ASSERT_NO_FATAL_FAILURE(WaitForCount("4"));
  Sleep(1500);
  EXPECT_EQ(FindWindowA("#32770", "Tovaro"), nullptr) << "said more than once";
  EXPECT_EQ(hamlog::count_records(Snapshot()), 3);
  DeleteFileA(full.c_str());
  store("VK8GGG", "28.100");
  ASSERT_NO_FATAL_FAILURE(WaitForCount("5"));
  ASSERT_TRUE(synced()) << "the full disk freed";
  End();
}

}  // namespace
