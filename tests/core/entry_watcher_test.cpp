// The entry watcher fed with the replies of simulated polls, appending to a
// real snapshot through the logbook library.
#include "core/entry_watcher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/host_binding.h"
#include "core/host_poll.h"
#include "core/host_reply.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "substitute/database.h"
#include "substitute/share_modes.h"
#include "tests/core/link_stubs.h"
#include "tests/support/test_files.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace {

using std::string_literals::operator""s;

struct Entry {
  std::string call;
  std::string freq = "14.025";
  std::string mode = "CW";
  std::string code = "7A";  // DX
};

// An entry reply of 17 lines; the logbook pads some fields with blanks.
std::vector<std::string> EntryLinesOf(const Entry& e) {
  return {"THW",  e.call + "  ", "2024/05/01", "12:34J", "599", "579", e.freq + " ", e.mode, e.code,
          "",     "J  ",         "Taro",       "Tokyo",  "r1",  "r2",  "",          ""};
}
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}
std::string ReplyOf(const Entry& e) { return Join(EntryLinesOf(e)); }

constexpr std::uintptr_t kLogbook = 0x1234;

class EntryWatcherTest : public ::testing::Test {
 protected:
  EntryWatcherTest() {
    std::string error;
    hamlog::LogWriter writer;
    EXPECT_TRUE(writer.open(snapshot, &error)) << error;
    for (const char* call : {"JA1AAA", "JA2BBB", "W1AW"}) {
      hamlog::Record r;
      r.field[1] = call;
      r.field[6] = "7.01";
      r.field[7] = "CW";
      EXPECT_TRUE(writer.add(r, &error)) << error;
    }
    EXPECT_TRUE(writer.finish(&error)) << error;
    paths.snapshot_hdb = snapshot;
    s.record_count = 3;  // read when the main window loaded
    s.host_window = kLogbook;
  }

  // A reply to a waiting request under `tag`, from the logbook or, when
  // `other_program`, from a window of another program.
  void Receive(const char* tag, const std::string& bytes, bool other_program = false) {
    s.request_tag = tag;
    hostlink::CopyData reply{bytes.data(), bytes.size(), other_program};
    hostlink::ReceiveMessage(s, link, &reply);
    s.request_tag.clear();
  }
  // The main window's message loop after a poll: the posted catch-ups run.
  void RunPosted() {
    while (screen.posted > 0) {
      --screen.posted;
      hostlink::CatchUp(s, link);
    }
  }
  // One poll: the entry reply, then the count reply, then what they posted.
  void Poll(const std::string& entry, int count) {
    Receive(hostlink::kEntryTag, entry);
    Receive(hostlink::kCountTag, "Count=" + std::to_string(count));
    RunPosted();
  }
  void Poll(const Entry& e, int count) { Poll(ReplyOf(e), count); }

  std::vector<std::string> TakeEvents() { return screen.TakeEvents(); }

  int SnapshotCount() {
    const host::HostApi& api = binding.Library();
    void* db = binding.Work().database;
    api.dbf_open(snapshot.c_str(), db);
    int count = api.dbf_rcount(db);
    api.dbf_close(db);
    return count;
  }
  // Fields 1..16 of a snapshot record, read back through the library.
  std::vector<std::string> SnapshotRecord(int number) {
    const host::HostApi& api = binding.Library();
    void* record = binding.Work().record;
    api.HamlogOpen(host::kOpenDefault, record, snapshot.c_str(), host::kNoOptions);
    api.THW_read(record, number, host::kReadByNumber);
    std::vector<std::string> fields(17);
    for (int f = 1; f <= 16; ++f) {
      char text[host::kTextBufferSize] = {};
      api.ThwString(text, record, static_cast<int16_t>(f));
      fields[f] = host::TextOf(text, true);
    }
    api.HamlogClose(record, host::kNoOptions);
    return fields;
  }

  test::ScratchFolder dir{"link"};
  std::string snapshot = dir.path + "Hamlog.hdb";
  core::Settings settings;    // hdb_path: the logbook's database
  core::SnapshotPaths paths;  // snapshot_hdb
  hostlink::LinkState s;
  test::ScreenStub screen{s};
  std::vector<std::string>& shown = screen.shown;
  host::LibraryBinding binding;
  hostlink::HostLink link{binding.Calls(), screen, settings.hdb_path, paths.snapshot_hdb, {}};
};

using Events = std::vector<std::string>;

TEST_F(EntryWatcherTest, BlankCallSignClearsAtEveryMessage) {
  Poll(Entry{""}, 3);
  Poll(Entry{""}, 3);
  hostlink::ReceiveMessage(s, link, nullptr);  // any other message of the main window
  EXPECT_EQ(TakeEvents(), (Events{"clear", "reset", "clear", "reset", "clear", "reset", "clear", "reset",
                                  "clear", "reset"}));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_EQ(s.record_count, 3);
}

TEST_F(EntryWatcherTest, TypingFillsOncePerChange) {
  Poll(Entry{"JA1ABC", "14.02500", "A1A", "100110"}, 3);
  Poll(Entry{"JA1ABC", "14.02500", "A1A", "100110"}, 3);
  EXPECT_EQ(TakeEvents(), (Events{"ja status", "ja special"}));
  EXPECT_EQ(shown, Events(4, "100110|A1A|14.0250"));  // at every message
  EXPECT_EQ(s.cur.call, "JA1ABC");
  EXPECT_EQ(s.cur.freq, "14.02500");
  EXPECT_EQ(s.cur.band_mhz, "14");
  EXPECT_EQ(s.cur.mode, "CW");
  EXPECT_EQ(s.cur.code, "100110");
  EXPECT_EQ(s.last_entry, ReplyOf(Entry{"JA1ABC", "14.02500", "A1A", "100110"}));
}

// The watcher remembers the entry it had looked up, for the next comparison.
TEST_F(EntryWatcherTest, RemembersTheEntryItLookedUp) {
  Poll(Entry{"ZS6AA", "14.025", "CW", "272"}, 3);
  EXPECT_EQ(s.prev.code, "272");
  EXPECT_EQ(s.prev.call, "ZS6AA");
  EXPECT_EQ(s.prev.band_mhz, "14");
  EXPECT_EQ(s.prev.mode, "CW");
}

TEST_F(EntryWatcherTest, LookupOnlyWhenCallCodeBandOrModeChanges) {
  struct Step {
    Entry entry;
    Events lookups;
  } steps[] = {
      {{"W1AW", "14.025", "CW", "7A"}, {"dx status", "dx special"}},
      {{"W1AW", "14.030", "CW", "7A"}, {}},  // same integer MHz
      {{"W1AW", "14.9", "A1", "7A"}, {}},    // same mode group
      {{"W1AW", "15.0", "A1", "7A"}, {"dx status", "dx special"}},
      {{"W1AW", "15.0", "DSB", "7A"}, {"dx status", "dx special"}},
      {{"W1AW", "15.0", "DSB", "7A"}, {}},
      {{"W1AW", "15.0", "DSB", "A1"}, {"ja status", "ja special"}},  // a letter: domestic
      {{"W1AX", "15.0", "DSB", "A1"}, {"ja status", "ja special"}},
      {{"W1AX", "15.0", "DSB", "9X"}, {"dx status", "dx special"}},
  };
  for (const Step& step : steps) {
    Poll(step.entry, 3);
    EXPECT_EQ(TakeEvents(), step.lookups) << step.entry.call << " " << step.entry.freq << " "
                                          << step.entry.mode << " " << step.entry.code;
  }
  EXPECT_EQ(s.cur.mode, "DSB");
}

// The operator's own mode texts count in their group: the entry shows the
// group, and another text of that group is no change.
TEST_F(EntryWatcherTest, OperatorModeTextsCountInTheirGroup) {
  link.modes.added[4] = {"FT8", "FT4"};
  Poll(Entry{"W1AW", "14.074", "FT8", "7A"}, 3);
  EXPECT_EQ(s.cur.mode, "PSK");
  EXPECT_EQ(TakeEvents(), (Events{"dx status", "dx special"}));
  Poll(Entry{"W1AW", "14.080", "FT4", "7A"}, 3);
  EXPECT_EQ(TakeEvents(), Events{});
}

struct Logged {
  const char* code;
  const char* flag;
  const char* mark;
};
class LoggingTest : public EntryWatcherTest, public ::testing::WithParamInterface<Logged> {};

TEST_P(LoggingTest, AppendsTheLastEntrySeenOnce) {
  const Logged& p = GetParam();
  Entry typed{"JA1ABC", "7.012", "CW", p.code};
  Poll(typed, 3);
  Poll(typed, 3);
  TakeEvents();
  Poll(Entry{""}, 4);  // the logbook stored it and cleared its form
  Poll(Entry{""}, 4);
  EXPECT_EQ(TakeEvents(), (Events{"clear", "reset", "clear", "reset", std::string(p.mark),
                                  "clear", "reset", "clear", "reset"}));
  EXPECT_EQ(s.record_count, 4);
  ASSERT_EQ(SnapshotCount(), 4);
  std::vector<std::string> record = SnapshotRecord(4);
  std::vector<std::string> lines = EntryLinesOf(typed);
  for (int f = 1; f <= 14; ++f) EXPECT_EQ(record[f], std::string(sjis::TrimBlanks(lines[f]))) << f;
  EXPECT_EQ(record[16], p.flag);
  EXPECT_EQ(SnapshotRecord(3)[1], "W1AW");  // the earlier records stay
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoggingTest,
                         ::testing::Values(Logged{"7A", "8", "mark"}, Logged{"100110", "0", "mark"},
                                           Logged{"", "0", "mark"}));

TEST_F(EntryWatcherTest, FirstEmptyFormAfterStartAppendsOnlyWhenTheCountRose) {
  s.record_count = 3;
  Poll(Entry{""}, 3);
  EXPECT_EQ(s.record_count, 3);
  EXPECT_EQ(SnapshotCount(), 3);
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 4);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "W1AW");
}

// The log unreadable: the count reply stands in for its count, down as well
// as up.
TEST_F(EntryWatcherTest, CountGoingDownIsFollowedAndTheNextRiseAppends) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 2);  // records deleted in the logbook
  EXPECT_EQ(s.record_count, 2);
  EXPECT_EQ(SnapshotCount(), 3);
  Poll(Entry{""}, 3);
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_EQ(s.record_count, 3);
  Poll(Entry{"K1ABC"}, 3);
  Poll(Entry{""}, 4);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "K1ABC");
  EXPECT_EQ(s.record_count, 4);
}

TEST_F(EntryWatcherTest, JumpAppendsTheLastEntryAndAccountsForAll) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{"K1ABC"}, 3);
  Poll(Entry{""}, 6);
  Poll(Entry{""}, 6);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "K1ABC");
  EXPECT_EQ(s.record_count, 6);
}

TEST_F(EntryWatcherTest, ReplyTooShortForTheWatcherChangesNothing) {
  Poll(Entry{"W1AW", "14.025", "CW", "7A"}, 3);
  TakeEvents();
  shown.clear();
  const hostlink::LinkState before = s;
  // Lines 0..7: the entity code (line 8) is not there.
  std::vector<std::string> lines = EntryLinesOf(Entry{"K1ABC", "21.1", "SSB", "9X"});
  lines.resize(8);
  for (const std::string& reply : {Join(lines), "garbage"s, "  \0 "s}) {
    Receive(hostlink::kEntryTag, reply);
    EXPECT_EQ(s.reply_all, before.reply_all);
    EXPECT_EQ(s.cur.call, "W1AW");
    EXPECT_EQ(s.last_entry, before.last_entry);
    EXPECT_EQ(s.cur.code, "7A");
  }
  for (const char* count : {"Count=", "Count=-1", "Count=\r\n", "lots"}) {
    Receive(hostlink::kCountTag, count);
    EXPECT_EQ(s.reply_rec, "Count=3") << count;
  }
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(EntryWatcherTest, EntryOfNineLinesIsFollowedButNeverAppended) {
  std::vector<std::string> lines = EntryLinesOf(Entry{"K1ABC", "21.1", "SSB", "9X"});
  lines.resize(9);
  Poll(Join(lines), 3);
  EXPECT_EQ(TakeEvents(), (Events{"dx status", "dx special"}));
  Poll(Entry{""}, 4);
  Poll(Entry{""}, 4);
  EXPECT_EQ(TakeEvents(), (Events{"clear", "reset", "clear", "reset", "clear", "reset", "clear", "reset"}));
  EXPECT_EQ(SnapshotCount(), 3);  // too short to be a record
  EXPECT_EQ(s.record_count, 4);  // accounted for: it cannot be written later either
}

TEST_F(EntryWatcherTest, NulBytesAndBlanksAreCleanedAway) {
  std::string entry = "\0 "s + ReplyOf(Entry{"W1AW", "14.025", "CW", "7A"}) + " \0\0\0"s;
  entry.insert(entry.find("W1AW") + 2, 1, '\0');
  Receive(hostlink::kEntryTag, entry);
  Receive(hostlink::kCountTag, "Count=3\0\0  \0"s);
  EXPECT_EQ(s.cur.call, "W1AW");
  EXPECT_EQ(s.reply_rec, "Count=3");
  EXPECT_EQ(hostlink::RecordCountText(s), "3");
  EXPECT_EQ(s.reply_all.find('\0'), std::string::npos);
}

TEST_F(EntryWatcherTest, EmptyOrOversizedReplyStoresNothingAndWatchesNothing) {
  Poll(Entry{""}, 3);
  TakeEvents();
  const std::string held = s.reply_all;
  Receive(hostlink::kEntryTag, "");
  Receive(hostlink::kCountTag, "");
  std::string huge = ReplyOf(Entry{"K1ABC"});
  huge.resize(hostlink::kMaxReplyBytes + 1, ' ');
  Receive(hostlink::kEntryTag, huge);
  s.request_tag = hostlink::kEntryTag;
  hostlink::CopyData no_data{nullptr, 40, false};
  hostlink::ReceiveMessage(s, link, &no_data);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(s.reply_rec, "Count=3");
  EXPECT_EQ(s.reply_all, held);
}

TEST_F(EntryWatcherTest, ReplyOutsideARequestOrFromAnotherProgramIsIgnored) {
  Poll(Entry{"W1AW"}, 3);
  TakeEvents();
  Receive("", ReplyOf(Entry{"K1ABC"}));              // between polls
  Receive("", "Count=9999");
  Receive("XYZ", "Count=9999");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{"K1ABC"}), true);  // another program, during a poll
  Receive(hostlink::kCountTag, "Count=9999", true);
  EXPECT_EQ(s.cur.call, "W1AW");
  EXPECT_EQ(s.reply_rec, "Count=3");
  EXPECT_TRUE(TakeEvents().empty());
  // The next stored contact is appended once, and the one after it too.
  Poll(Entry{""}, 4);
  Poll(Entry{"K1ABC"}, 4);
  Poll(Entry{""}, 5);
  ASSERT_EQ(SnapshotCount(), 5);
  EXPECT_EQ(SnapshotRecord(4)[1], "W1AW");
  EXPECT_EQ(SnapshotRecord(5)[1], "K1ABC");
}

TEST_F(EntryWatcherTest, AContactStoredUnseenIsCountedButTheEarlierOneIsNotAppendedAgain) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 4);  // W1AW stored
  ASSERT_EQ(SnapshotCount(), 4);
  Poll(Entry{""}, 5);  // K1ABC typed and stored between two polls
  Poll(Entry{""}, 5);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(s.record_count, 5);
  EXPECT_EQ(s.last_entry, "");
  Poll(Entry{"JA1ZZZ", "7.01", "CW", "100110"}, 5);
  Poll(Entry{""}, 6);
  ASSERT_EQ(SnapshotCount(), 5);
  EXPECT_EQ(SnapshotRecord(5)[1], "JA1ZZZ");
}

TEST_F(EntryWatcherTest, AnEntryFirstSeenAfterTheCountRoseAndThenAbandonedIsNoContact) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{"K1ABC"}, 4);  // W1AW stored and K1ABC typed before the next poll
  Poll(Entry{"K1ABC"}, 4);
  TakeEvents();
  Poll(Entry{""}, 4);  // K1ABC abandoned
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_EQ(s.record_count, 4);
  for (const std::string& event : TakeEvents()) EXPECT_EQ(event.find("mark"), std::string::npos) << event;
  Poll(Entry{"K1ABC"}, 4);  // typed again, and this time stored
  Poll(Entry{""}, 5);
  ASSERT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "K1ABC");
}

TEST_F(EntryWatcherTest, TheSameCallAfterAnEmptiedFormIsLookedUpAgain) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 3);
  Poll(Entry{"W1AW"}, 3);
  EXPECT_EQ(TakeEvents(), (Events{"dx status", "dx special", "clear", "reset", "clear", "reset", "dx status",
                                  "dx special"}));
}

TEST_F(EntryWatcherTest, AMessageArrivingInsideTheWatcherRunsNoSecondAppend) {
  Poll(Entry{"W1AW"}, 3);
  int nested = 0;
  screen.during_event = [&] {
    ++nested;
    hostlink::ReceiveMessage(s, link, nullptr);  // a repaint meanwhile
    Receive(hostlink::kCountTag, "Count=4");     // a nested reply
  };
  Poll(Entry{""}, 4);
  screen.during_event = nullptr;
  EXPECT_GT(nested, 0);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(s.record_count, 4);
}

TEST_F(EntryWatcherTest, WithoutASnapshotNothingIsAppendedOrMarked) {
  paths.snapshot_hdb = "";
  Poll(Entry{"W1AW"}, 3);
  TakeEvents();
  Poll(Entry{""}, 4);
  for (const std::string& event : TakeEvents()) EXPECT_EQ(event.find("mark"), std::string::npos) << event;
  EXPECT_EQ(s.record_count, 4);
  EXPECT_EQ(SnapshotCount(), 3);
}

// Japanese text in every field, with 0x5C and 0x7C second bytes, and a field
// that ends in a lone lead byte: the line ends still split the fields.
TEST_F(EntryWatcherTest, JapaneseFieldsKeepTheirLines) {
  std::vector<std::string> lines = EntryLinesOf(Entry{"JA1ABC", "7.012", "CW", "100110"});
  const std::string so = "\x83\x5C", hyo = "\x95\x5C", pipe_trail = "\x83\x7C";  // ソ 表 ポ
  for (int f : {2, 3, 4, 5, 9, 10, 11, 12, 13, 14}) lines[f] = so + hyo + pipe_trail;
  lines[12] = "\x83\x5C\x83";  // ends in a lone lead byte
  lines[13] = "\x93\x8C\x8B\x9E\x5C";  // 東京 then a plain backslash
  const std::string reply = Join(lines);
  ASSERT_EQ(hostlink::EntryLines(reply).size(), lines.size());
  Poll(reply, 3);
  EXPECT_EQ(s.cur.call, "JA1ABC");
  EXPECT_EQ(s.cur.code, "100110");
  Poll(Entry{""}, 4);
  ASSERT_EQ(SnapshotCount(), 4);
  std::vector<std::string> record = SnapshotRecord(4);
  EXPECT_EQ(record[1], "JA1ABC");
  EXPECT_EQ(record[2], lines[2]);
  EXPECT_EQ(record[13], lines[13]);
  EXPECT_EQ(record[14], lines[14]);
  EXPECT_EQ(record[12].substr(0, 2), so);  // the library may drop the lone byte; the next field is whole
}

// The integer part goes by the numeric-value rule of every number Tovaro
// reads: blanks anywhere, a sign, the longest leading number.
TEST(IntegerMhz, ReadByTheNumericValueRule) {
  struct Case {
    const char* frequency;
    const char* mhz;
  } cases[] = {
      {"14.025", "14"},   {"  7.0 ", "7"},     {"1.9", "1"},          {"0.475", "0"},    {"014", "14"},
      {"10368", "10368"}, {"123456.1", "123456"}, {"1234567", "1234567"}, {"430M", "430"}, {"+14.0", "14"},
      {"7,025", "7"},     {" 14 .025", "14"},  {"1 4.025", "14"},     {"-3", "-3"},      {"-0.5", "0"},
      {"", "0"},          {".5", "0"},         {"14.", "14"},         {"14.02.5", "14"}, {"14.025-", "14"},
      {"1e20", "1"},      {"M430", "0"},       {"\x82\x50\x82\x53", "0"},  // full-width 14
  };
  for (const Case& c : cases) EXPECT_EQ(hostlink::IntegerMhzText(c.frequency), c.mhz) << c.frequency;
}

// The poll against a stand-in logbook window that answers while each send waits.
TEST_F(EntryWatcherTest, PollAsksForTheEntryThenTheCount) {
  test::LogbookStub logbook(s, link);
  logbook.entry = ReplyOf(Entry{"W1AW"});
  logbook.count = 4;
  hostlink::Poll(s, logbook, screen, 0x99);
  EXPECT_EQ(logbook.sends, (Events{"ALL 1245299 to 153", "REC 1245300 to 153"}));
  EXPECT_EQ(s.host_window, kLogbook);
  EXPECT_EQ(s.own_window, 0x99u);
  EXPECT_EQ(s.cur.call, "W1AW");
  EXPECT_EQ(s.request_tag, "");  // no request waits between polls
  EXPECT_EQ(screen.counts, Events{"4"});

  logbook.window = 0;  // the logbook closed: nothing changes
  logbook.entry = ReplyOf(Entry{""});
  logbook.count = 5;
  hostlink::Poll(s, logbook, screen, 0x99);
  EXPECT_EQ(s.host_window, 0u);
  EXPECT_EQ(s.cur.call, "W1AW");
  EXPECT_EQ(screen.counts, (Events{"4", "4"}));
  EXPECT_EQ(SnapshotCount(), 3);
}

TEST_F(EntryWatcherTest, ARequestNotTakenInTimeEndsThePollAndChangesNothing) {
  test::LogbookStub logbook(s, link);
  logbook.entry = ReplyOf(Entry{"W1AW"});
  logbook.count = 3;
  hostlink::Poll(s, logbook, screen, 0x99);
  const hostlink::LinkState before = s;
  logbook.hung = true;
  logbook.sends.clear();
  logbook.entry = ReplyOf(Entry{""});
  logbook.count = 4;
  hostlink::Poll(s, logbook, screen, 0x99);
  EXPECT_EQ(logbook.sends, Events{"ALL 1245299 to 153"});
  EXPECT_EQ(s.reply_all, before.reply_all);
  EXPECT_EQ(s.reply_rec, before.reply_rec);
  EXPECT_EQ(s.request_tag, "");
  // Its late reply, once the send has given up, is no reply.
  Receive("", "Count=4");
  EXPECT_EQ(s.reply_rec, before.reply_rec);
  EXPECT_EQ(SnapshotCount(), 3);
}

// A count of any number of digits is compared as a number: 9 to 19 is a
// rise of ten, 19 to 1999 one of 1980.
TEST_F(EntryWatcherTest, CountsOfAnyDigitsAreComparedAsNumbers) {
  s.record_count = 9;
  Poll(Entry{"W1AW"}, 9);
  Poll(Entry{""}, 19);
  EXPECT_EQ(s.record_count, 19);
  Poll(Entry{"K1ABC"}, 19);
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  Receive(hostlink::kCountTag, "Count=1999\r\n");
  RunPosted();
  EXPECT_EQ(s.record_count, 1999);
  ASSERT_EQ(SnapshotCount(), 5);
  EXPECT_EQ(SnapshotRecord(4)[1], "W1AW");
  EXPECT_EQ(SnapshotRecord(5)[1], "K1ABC");
  Poll(Entry{""}, 1999);
  EXPECT_EQ(SnapshotCount(), 5);
}

// The logbook's own database beside the snapshot: what the logbook stored is
// read from it.
class StoredRecordsTest : public EntryWatcherTest {
 protected:
  StoredRecordsTest() {
    std::string error;
    hamlog::LogWriter writer;
    EXPECT_TRUE(writer.open(log, &error)) << error;
    for (const char* call : {"JA1AAA", "JA2BBB", "W1AW"}) {
      hamlog::Record r;
      r.field[1] = call;
      EXPECT_TRUE(writer.add(r, &error)) << error;
    }
    EXPECT_TRUE(writer.finish(&error)) << error;
    settings.hdb_path = log;
  }
  // The logbook stores a contact.
  void Store(const char* call, const char* mode, const char* code = "7A", const char* flag = "8") {
    hamlog::Record r;
    r.field[1] = call;
    r.field[2] = "2024/05/01";
    r.field[6] = "14.025";
    r.field[7] = mode;
    r.field[8] = code;
    r.field[10] = "  *";
    r.field[15] = "x";
    r.field[16] = flag;
    std::string error;
    ASSERT_TRUE(hamlog::append_record(log, r, &error)) << error;
  }

  std::string log = dir.path + "Log.hdb";
};

// The mode changed and stored within one poll: the snapshot holds what the
// log holds, not the entry last seen, and the stored cell is the one marked.
TEST_F(StoredRecordsTest, TheStoredRecordIsAppendedNotTheEntryLastSeen) {
  Poll(Entry{"W1AW", "14.025", "CW", "7A"}, 3);
  Store("W1AW", "SSB");
  Poll(Entry{""}, 4);
  ASSERT_EQ(SnapshotCount(), 4);
  const std::vector<std::string> record = SnapshotRecord(4);
  EXPECT_EQ(record[1], "W1AW");
  EXPECT_EQ(record[7], "SSB");
  EXPECT_EQ(record[2], "2024/05/01");
  EXPECT_EQ(record[15], "x");
  EXPECT_EQ(record[16], "8");
  EXPECT_EQ(screen.marks, Events{"W1AW 7A 14.025 SSB"});
  EXPECT_EQ(s.record_count, 4);
}

// A contact stored in a mode text of the operator's marks that group's cell.
TEST_F(StoredRecordsTest, AContactInAnOperatorModeTextMarksItsGroup) {
  link.modes.added[4] = {"FT8"};
  Poll(Entry{"W1AW", "14.074", "FT8", "7A"}, 3);
  Store("W1AW", "FT8");
  Poll(Entry{""}, 4);
  ASSERT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(screen.marks, Events{"W1AW 7A 14.025 FT8"});
}

// Two contacts stored back to back, the next call typed at once: the form is
// never seen empty, and both reach the snapshot in order, each marked. The
// read runs from the posted message, once the count reply has returned.
TEST_F(StoredRecordsTest, ContactsStoredBackToBackAreAllAppendedInOrderAfterTheReply) {
  Poll(Entry{"W1AW"}, 3);
  Store("W1AW", "CW");
  Store("K1ABC", "RTTY", "100110", "0");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{"JA1ZZZ"}));
  Receive(hostlink::kCountTag, "Count=5");
  EXPECT_EQ(SnapshotCount(), 3) << "read inside the reply";
  EXPECT_EQ(screen.posted, 1);
  RunPosted();
  ASSERT_EQ(SnapshotCount(), 5);
  EXPECT_EQ(SnapshotRecord(4)[1], "W1AW");
  EXPECT_EQ(SnapshotRecord(5)[1], "K1ABC");
  EXPECT_EQ(SnapshotRecord(5)[16], "0");
  EXPECT_EQ(screen.marks, (Events{"W1AW 7A 14.025 CW", "K1ABC 100110 14.025 RTTY"}));
  Poll(Entry{"JA1ZZZ"}, 5);
  Poll(Entry{""}, 5);  // JA1ZZZ abandoned
  EXPECT_EQ(SnapshotCount(), 5);
}

// The count raised while the stored entry is still shown (the form clears
// polls later): the contact is appended once, at the rise.
TEST_F(StoredRecordsTest, CountRaisedBeforeTheFormClearsAppendsOnce) {
  for (bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "read from the log" : "the last entry seen");
    if (!readable) settings.hdb_path = dir.path + "Missing.hdb";
    const int before = SnapshotCount();
    s.record_count = hamlog::count_records(log);
    Poll(Entry{"K1ABC", "14.025", "CW", "7A"}, before);
    Store("K1ABC", "CW");
    for (int poll = 0; poll < 3; ++poll) Poll(Entry{"K1ABC", "14.025", "CW", "7A"}, before + 1);
    Poll(Entry{""}, before + 1);
    ASSERT_EQ(SnapshotCount(), before + 1);
    EXPECT_EQ(SnapshotRecord(before + 1)[1], "K1ABC");
    EXPECT_EQ(SnapshotRecord(before + 1)[16], "8");
    settings.hdb_path = log;
  }
}

// The last entry seen stands in only when the log cannot be read (a log
// holding fewer records than the count is read: see
// ACountBeyondTheLogAppendsWhatTheLogHoldsAndTheRestLater).
TEST_F(StoredRecordsTest, TheLastEntrySeenStandsInOnlyWhenTheLogCannotBeRead) {
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"no database there", dir.path + "Missing.hdb"},
      {"a folder", dir.path},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.hdb_path = c.path;
    const int before = SnapshotCount();
    s.record_count = before;
    Store("K1XYZ", "SSB");  // never read: the entry seen is what is appended
    Poll(Entry{"W1AW", "14.025", "CW", "7A"}, before);
    Poll(Entry{""}, before + 1);
    ASSERT_EQ(SnapshotCount(), before + 1);
    EXPECT_EQ(SnapshotRecord(before + 1)[1], "W1AW");
    EXPECT_EQ(SnapshotRecord(before + 1)[7], "CW");
  }
}

// An import of many records is followed a batch per posted message, all of
// them in order.
TEST_F(StoredRecordsTest, AJumpOfManyRecordsIsReadInBatches) {
  const int stored = 2 * hostlink::kCatchUpBatch + 5;
  for (int i = 0; i < stored; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  Receive(hostlink::kCountTag, "Count=" + std::to_string(3 + stored));
  int messages = 0;
  while (screen.posted > 0) {
    --screen.posted;
    ++messages;
    hostlink::CatchUp(s, link);
  }
  EXPECT_EQ(messages, 3);
  ASSERT_EQ(SnapshotCount(), 3 + stored);
  for (int i = 0; i < stored; i += 37) EXPECT_EQ(SnapshotRecord(4 + i)[1], "K" + std::to_string(i));
  EXPECT_EQ(SnapshotRecord(3 + stored)[1], "K" + std::to_string(stored - 1));
  EXPECT_EQ(s.record_count, 3 + stored);
}

// A catch-up message delivered inside a watcher run (a message box's loop
// there) appends nothing then; the next message posts it again.
TEST_F(StoredRecordsTest, ACatchUpInsideAWatcherRunWaitsForTheNextMessage) {
  Poll(Entry{"W1AW"}, 3);
  Store("W1AW", "CW");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  screen.during_event = [&] {
    screen.during_event = nullptr;
    hostlink::CatchUp(s, link);
  };
  Receive(hostlink::kCountTag, "Count=4");  // clear, reset: the catch-up runs inside
  EXPECT_EQ(SnapshotCount(), 3);
  RunPosted();
  EXPECT_EQ(SnapshotCount(), 4);
}

// ---- The catch-up follows the log

// The log and the snapshot as the catch-up should leave them: the snapshot
// the log's copy, record by record.
class FollowTheLogTest : public StoredRecordsTest {
 protected:
  FollowTheLogTest() {
    CopyLogToSnapshot();
    s.record_count = 3;
    link.copy_log_to_snapshot = [this] {
      CopyLogToSnapshot();
      return true;
    };
  }
  void CopyLogToSnapshot() {
    CopyOver(log, snapshot);
    for (const char* extension : hamlog::kCompanionExtensions)
      CopyOver(hamlog::companion_path(log, extension), hamlog::companion_path(snapshot, extension));
  }
  // (The MinGW library's copy_file cannot replace a file.)
  static void CopyOver(const std::string& from, const std::string& to) {
    std::filesystem::remove(to);
    std::filesystem::copy_file(from, to);
  }
  // The log holds only its first `keep` records (the operator deleted the rest).
  void DeleteAllBut(int keep) {
    std::vector<hamlog::Record> records;
    hamlog::for_each_record(log, [&](int32_t n, const hamlog::Record& r) {
      if (n <= keep) records.push_back(r);
    });
    std::filesystem::remove(log);
    for (const char* extension : hamlog::kCompanionExtensions)
      std::filesystem::remove(hamlog::companion_path(log, extension));
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log, &error)) << error;
    for (const hamlog::Record& r : records) ASSERT_TRUE(writer.add(r, &error)) << error;
    ASSERT_TRUE(writer.finish(&error)) << error;
  }
  static std::vector<hamlog::Record> Records(const std::string& path) {
    std::vector<hamlog::Record> records;
    hamlog::for_each_record(path, [&](int32_t, const hamlog::Record& r) { records.push_back(r); });
    return records;
  }
  void ExpectSnapshotIsTheLog() {
    const std::vector<hamlog::Record> logged = Records(log), copied = Records(snapshot);
    ASSERT_EQ(copied.size(), logged.size());
    for (std::size_t n = 0; n < logged.size(); ++n)
      for (int f = 1; f <= hamlog::kFieldCount; ++f)
        EXPECT_EQ(copied[n].field[f], logged[n].field[f]) << "record " << n + 1 << " field " << f;
  }
  // The logbook stored records and cleared its form; the polls see the count.
  void PollCount() { Poll(Entry{""}, hamlog::count_records(log)); }
  void StoreBlankCall() {
    hamlog::Record r;
    r.field[6] = "7.01";
    r.field[7] = "CW";
    r.field[8] = "100110";
    std::string error;
    ASSERT_TRUE(hamlog::append_record(log, r, &error)) << error;
  }
};

// Records deleted from the log, then contacts stored: every one of them
// reaches the snapshot, which is the log's copy again.
TEST_F(FollowTheLogTest, DeletedRecordsAreFollowedDownAndEveryLaterStoreAppended) {
  for (int i = 0; i < 5; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  PollCount();
  ASSERT_EQ(SnapshotCount(), 8);
  ASSERT_NO_FATAL_FAILURE(DeleteAllBut(4));
  PollCount();
  EXPECT_EQ(s.record_count, 4);
  for (int i = 0; i < 6; ++i) Store(("W" + std::to_string(i)).c_str(), "SSB");
  PollCount();
  EXPECT_EQ(s.record_count, 10);
  ExpectSnapshotIsTheLog();
}

// Without a fresh copy the log is still followed down: the later stores all
// reach the snapshot after the records it kept.
TEST_F(FollowTheLogTest, WithoutAFreshCopyTheLaterStoresAreStillAllAppended) {
  link.copy_log_to_snapshot = nullptr;
  for (int i = 0; i < 5; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  PollCount();
  ASSERT_NO_FATAL_FAILURE(DeleteAllBut(4));
  PollCount();
  for (int i = 0; i < 6; ++i) Store(("W" + std::to_string(i)).c_str(), "SSB");
  PollCount();
  ASSERT_EQ(SnapshotCount(), 14);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(SnapshotRecord(9 + i)[1], "W" + std::to_string(i));
}

// A record without a call among ten stored at once is appended like any
// other, and so are the eight after it.
TEST_F(FollowTheLogTest, ARecordWithoutACallIsAppendedWithTheRest) {
  Store("K0", "CW");
  ASSERT_NO_FATAL_FAILURE(StoreBlankCall());
  for (int i = 1; i < 9; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  PollCount();
  EXPECT_EQ(SnapshotRecord(5)[1], "");
  EXPECT_EQ(SnapshotRecord(13)[1], "K8");
  EXPECT_EQ(screen.marks.size(), 10u);
  ExpectSnapshotIsTheLog();
}

// The library refuses appends after the first `left`: a disk filling up.
int g_appends_left = 0;
int32_t HOST_CALL AppendUntilFull(void* record, int32_t last_field, int32_t* status) {
  if (g_appends_left <= 0) return -1;
  --g_appends_left;
  return host::LibraryBinding().Library().THW_append(record, last_field, status);
}

// 64 records arrive and the disk fills after 4: the append stops there and
// says so once; after space is freed the next store resumes from the fifth,
// and the snapshot is the log's copy, nothing twice.
TEST_F(FollowTheLogTest, AFailedAppendStopsThereSaysSoOnceAndTheNextRiseResumes) {
  host::HostApi full = binding.Library();
  full.THW_append = &AppendUntilFull;
  link.session.api = &full;
  g_appends_left = 4;
  for (int i = 0; i < hostlink::kCatchUpBatch; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  PollCount();
  PollCount();
  EXPECT_EQ(SnapshotCount(), 7);
  EXPECT_EQ(s.record_count, 7);
  EXPECT_EQ(screen.marks.size(), 4u) << "a cell marked for a record not appended";
  EXPECT_EQ(screen.failures, std::vector<std::string>{snapshot});
  g_appends_left = 1000;  // space freed
  PollCount();
  EXPECT_EQ(SnapshotCount(), 7) << "appended before the count rose again";
  Store("W1AW", "SSB");
  PollCount();
  EXPECT_EQ(screen.failures.size(), 1u);
  EXPECT_EQ(s.record_count, hamlog::count_records(log));
  ExpectSnapshotIsTheLog();
}

// The same through the library's own refusal (the stand-in's full disk):
// nothing is appended, nothing marked, until the count rises again.
TEST_F(FollowTheLogTest, AFullDiskAppendsNothingUntilTheNextRise) {
  test::WriteFile(hamlog::full_disk_marker(snapshot), "");
  Store("K1ABC", "CW");
  PollCount();
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_TRUE(screen.marks.empty());
  EXPECT_EQ(screen.failures.size(), 1u);
  std::filesystem::remove(hamlog::full_disk_marker(snapshot));
  Store("K2ABC", "CW");
  PollCount();
  ExpectSnapshotIsTheLog();
}

// Another program sends a count beyond any log (wParam 0, so taken as the
// logbook's) while a count request waits: the log holds what it holds, and
// later stores are appended as ever. The same when the log cannot be read:
// the next true count is followed down.
TEST_F(FollowTheLogTest, AFakeCountNeverStopsLaterCatchUps) {
  for (bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "log readable" : "log unreadable");
    settings.hdb_path = readable ? log : dir.path + "Missing.hdb";
    Poll(Entry{"W1AW"}, hamlog::count_records(log));
    Store("W1AW", "CW");
    Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
    Receive(hostlink::kCountTag, "Count=" + std::to_string(hamlog::count_records(log)));
    Receive(hostlink::kCountTag, "Count=2147483647");
    RunPosted();
    Poll(Entry{"K1ABC"}, hamlog::count_records(log));
    Store("K1ABC", "CW");
    PollCount();
    ASSERT_EQ(SnapshotCount(), hamlog::count_records(log));
    EXPECT_EQ(SnapshotRecord(SnapshotCount() - 1)[1], "W1AW");
    EXPECT_EQ(SnapshotRecord(SnapshotCount())[1], "K1ABC");
    EXPECT_EQ(s.record_count, hamlog::count_records(log));
  }
}

// The count reply ahead of the log (a race: the store not yet on disk): what
// the log holds is appended, and the rest at a later message.
TEST_F(FollowTheLogTest, ACountBeyondTheLogAppendsWhatTheLogHoldsAndTheRestLater) {
  Store("K1ABC", "CW");
  Poll(Entry{""}, 5);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(s.record_count, 4);
  Store("K2ABC", "CW");
  Poll(Entry{""}, 5);
  ExpectSnapshotIsTheLog();
}

// The snapshot is the log itself (the same path, or another name by a hard
// link): a rising count appends nothing and leaves the file as it was.
TEST_F(FollowTheLogTest, ASnapshotThatIsTheLogIsNeverAppendedTo) {
  const std::string link_name = dir.path + "Link.hdb";
  std::filesystem::create_hard_link(log, link_name);
  for (const std::string& same : {log, link_name}) {
    SCOPED_TRACE(same);
    paths.snapshot_hdb = same;
    Store("K1ABC", "CW");
    const std::string before = test::ReadFile(log);
    PollCount();
    EXPECT_EQ(test::ReadFile(log), before);
    EXPECT_TRUE(screen.marks.empty());
  }
}

// A large rise: the first catch-up appends exactly one batch.
TEST_F(FollowTheLogTest, TheFirstCatchUpOfALargeRiseAppendsOneBatch) {
  for (int i = 0; i < hostlink::kCatchUpBatch + 2; ++i) Store(("K" + std::to_string(i)).c_str(), "CW");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  Receive(hostlink::kCountTag, "Count=" + std::to_string(hamlog::count_records(log)));
  ASSERT_EQ(screen.posted, 1);
  --screen.posted;
  hostlink::CatchUp(s, link);
  EXPECT_EQ(SnapshotCount(), 3 + hostlink::kCatchUpBatch);
  RunPosted();
  ExpectSnapshotIsTheLog();
}

// Two replies with a risen count before the catch-up runs post it once.
TEST_F(FollowTheLogTest, RepliesBeforeTheCatchUpRunsPostItOnce) {
  Store("K1ABC", "CW");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  Receive(hostlink::kCountTag, "Count=4");
  Receive(hostlink::kEntryTag, ReplyOf(Entry{""}));
  Receive(hostlink::kCountTag, "Count=4");
  EXPECT_EQ(screen.posted, 1);
}

// A changed entry is dated by the count reply after it: count N, a store the
// polls never saw, entry B typed, count N + 1, the log unreadable: B was not
// the contact stored, and is not appended.
TEST_F(EntryWatcherTest, AChangedEntryIsDatedByTheCountAfterIt) {
  Poll(Entry{""}, 3);
  Receive(hostlink::kEntryTag, ReplyOf(Entry{"K1ABC"}));  // typed after an unseen store
  Receive(hostlink::kCountTag, "Count=4");
  RunPosted();
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_EQ(s.record_count, 4);
}

// No count when the main window loaded: the first count reply is the start,
// and nothing is appended for it (never the whole log again).
TEST_F(FollowTheLogTest, WithoutALoadCountTheFirstReplyIsTheStart) {
  s.record_count = std::nullopt;
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 3);
  EXPECT_EQ(s.record_count, 3);
  Store("K1ABC", "CW");
  PollCount();
  ExpectSnapshotIsTheLog();
}

// A reply of exactly the largest size is read; one byte more is refused.
TEST_F(EntryWatcherTest, AReplyOfTheLargestSizeIsReadAndOneMoreIsNot) {
  for (const std::size_t size : {hostlink::kMaxReplyBytes, hostlink::kMaxReplyBytes + 1}) {
    SCOPED_TRACE(size);
    Poll(Entry{"W1AW"}, 3);
    std::string reply = ReplyOf(Entry{"K1ABC"});
    reply.resize(size, ' ');
    Receive(hostlink::kEntryTag, reply);
    EXPECT_EQ(s.cur.call, size == hostlink::kMaxReplyBytes ? "K1ABC" : "W1AW");
  }
}

// The record count helper: -1 for a log the library cannot open, never 0.
TEST_F(EntryWatcherTest, TheCountOfALogThatCannotBeOpenedIsMinusOne) {
  test::WriteFile(dir.path + "Garbage.hdb", "not a log");
  for (const std::string& path : {dir.path + "Missing.hdb", dir.path, dir.path + "Garbage.hdb", ""s})
    EXPECT_EQ(host::DatabaseRecordCount(binding.Calls(), path), -1) << path;
  EXPECT_EQ(host::DatabaseRecordCount(binding.Calls(), snapshot), 3);
}

#if !defined(_WIN32)
// The log is shared with the running logbook: the share mode is set before
// every open of it, the count's open first among them.
TEST_F(FollowTheLogTest, TheShareModeIsSetBeforeTheLogIsOpened) {
  Store("K1ABC", "CW");
  hamlog::take_opens();
  PollCount();
  std::vector<std::string> opens;
  for (const hamlog::OpenUnder& open : hamlog::take_opens())
    if (open.path == log) opens.push_back(std::to_string(open.share_mode));
  EXPECT_EQ(opens, (std::vector<std::string>{"4", "4"}));
}
#endif

}  // namespace
