// The entry watcher fed with the replies of simulated polls, appending to a
// real snapshot through the logbook library.
#include "core/entry_watcher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/host_binding.h"
#include "core/host_poll.h"
#include "core/host_reply.h"
#include "substitute/database.h"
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
    s.snapshot_hdb = snapshot;
    s.record_count = "3";  // read when the main window loaded
    s.append_pending = "0";
  }

  // What a status lookup leaves behind for the next comparison.
  void LookedUp(const char* what) {
    events.push_back(what);
    s.cur_band_index = std::to_string(vocab::BandIndexOf(vocab::NumericValue(s.cur_band_mhz)));
    s.prev_call = s.cur_call;
    s.prev_code = s.cur_code;
    s.prev_band_mhz = s.cur_band_mhz;
    s.prev_mode = s.cur_mode;
    s.prev_band_index = s.cur_band_index;
  }
  void Marked(const char* what) {
    events.push_back(std::string(what) + (s.append_pending == "1" ? " pending" : " idle"));
    s.append_pending = "0";
  }

  hostlink::LinkHooks Hooks() {
    hostlink::LinkHooks h;
    h.show_entry = [this](std::string_view code, std::string_view mode, std::string_view band) {
      shown.push_back(std::string(code) + "|" + std::string(mode) + "|" + std::string(band));
    };
    h.clear_entry = [this] { events.push_back("clear"); };
    h.reset_grids = [this] { events.push_back("reset"); };
    h.show_dx_status = [this] { LookedUp("dx status"); };
    h.show_ja_status = [this] { LookedUp("ja status"); };
    h.special_lookup_dx = [this] { events.push_back("dx special"); };
    h.special_lookup_ja = [this] { events.push_back("ja special"); };
    h.mark_dx_worked = [this] { Marked("dx mark"); };
    h.mark_ja_worked = [this] { Marked("ja mark"); };
    return h;
  }

  void Receive(const char* tag, const std::string& bytes) {
    s.request_tag = tag;
    hostlink::CopyData reply{bytes.data(), bytes.size()};
    hostlink::ReceiveMessage(s, link, &reply);
  }
  // One poll: the entry reply, then the count reply.
  void Poll(const std::string& entry, int count) {
    Receive(hostlink::kEntryTag, entry);
    Receive(hostlink::kCountTag, "Count=" + std::to_string(count));
  }
  void Poll(const Entry& e, int count) { Poll(ReplyOf(e), count); }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  int SnapshotCount() {
    const host::HostApi& api = host::Library();
    void* db = host::Work().database;
    api.dbf_open(snapshot.c_str(), db);
    int count = api.dbf_rcount(db);
    api.dbf_close(db);
    return count;
  }
  // Fields 1..16 of a snapshot record, read back through the library.
  std::vector<std::string> SnapshotRecord(int number) {
    const host::HostApi& api = host::Library();
    void* record = host::Work().record;
    api.HamlogOpen(0, record, snapshot.c_str(), 0);
    api.THW_read(record, number, 2);
    std::vector<std::string> fields(17);
    for (int f = 1; f <= 16; ++f) {
      char text[host::kTextBufferSize] = {};
      api.ThwString(text, record, static_cast<int16_t>(f));
      fields[f] = host::TextOf(text, true);
    }
    api.HamlogClose(record, 0);
    return fields;
  }

  test::ScratchFolder dir{"link"};
  std::string snapshot = dir.path + "Hamlog.hdb";
  SessionState s;
  std::vector<std::string> events;
  std::vector<std::string> shown;
  hostlink::HostLink link{host::Library(), host::Work().record, Hooks()};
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
  EXPECT_EQ(s.record_count, "3");
}

TEST_F(EntryWatcherTest, TypingFillsOncePerChange) {
  Poll(Entry{"JA1ABC", "14.02500", "A1A", "100110"}, 3);
  Poll(Entry{"JA1ABC", "14.02500", "A1A", "100110"}, 3);
  EXPECT_EQ(TakeEvents(), (Events{"ja status", "ja special"}));
  EXPECT_EQ(shown, Events(4, "100110|A1A|14.0250"));  // at every message
  EXPECT_EQ(s.cur_call, "JA1ABC");
  EXPECT_EQ(s.cur_freq, "14.02500");
  EXPECT_EQ(s.cur_band_mhz, "14");
  EXPECT_EQ(s.cur_mode, "CW");
  EXPECT_EQ(s.cur_code, "100110");
  EXPECT_EQ(s.last_entry, ReplyOf(Entry{"JA1ABC", "14.02500", "A1A", "100110"}));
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
  EXPECT_EQ(s.cur_mode, "DSB");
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
  EXPECT_EQ(TakeEvents(), (Events{"clear", "reset", "clear", "reset", std::string(p.mark) + " pending",
                                  "clear", "reset", "clear", "reset"}));
  EXPECT_EQ(s.append_pending, "0");
  EXPECT_EQ(s.record_count, "4");
  ASSERT_EQ(SnapshotCount(), 4);
  std::vector<std::string> record = SnapshotRecord(4);
  std::vector<std::string> lines = EntryLinesOf(typed);
  for (int f = 1; f <= 14; ++f) EXPECT_EQ(record[f], std::string(sjis::TrimBlanks(lines[f]))) << f;
  EXPECT_EQ(record[16], p.flag);
  EXPECT_EQ(SnapshotRecord(3)[1], "W1AW");  // the earlier records stay
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoggingTest,
                         ::testing::Values(Logged{"7A", "8", "dx mark"}, Logged{"100110", "0", "ja mark"},
                                           Logged{"", "0", "ja mark"}));

TEST_F(EntryWatcherTest, FirstEmptyFormAfterStartAppendsOnlyWhenTheCountRose) {
  s.record_count = "Count=3";
  Poll(Entry{""}, 3);
  EXPECT_EQ(s.record_count, "3");
  EXPECT_EQ(SnapshotCount(), 3);
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 4);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "W1AW");
}

TEST_F(EntryWatcherTest, CountGoingDownAppendsNothingUntilTheLogGrowsPastIt) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{""}, 2);  // records deleted in the logbook
  EXPECT_EQ(s.record_count, "3");
  Poll(Entry{""}, 3);
  EXPECT_EQ(SnapshotCount(), 3);
  EXPECT_EQ(s.record_count, "3");
  Poll(Entry{"K1ABC"}, 3);
  Poll(Entry{""}, 4);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "K1ABC");
  EXPECT_EQ(s.record_count, "4");
}

TEST_F(EntryWatcherTest, JumpAppendsTheLastEntryAndAccountsForAll) {
  Poll(Entry{"W1AW"}, 3);
  Poll(Entry{"K1ABC"}, 3);
  Poll(Entry{""}, 6);
  Poll(Entry{""}, 6);
  EXPECT_EQ(SnapshotCount(), 4);
  EXPECT_EQ(SnapshotRecord(4)[1], "K1ABC");
  EXPECT_EQ(s.record_count, "6");
}

TEST_F(EntryWatcherTest, ShortReplyStopsWhereItRunsOut) {
  Poll(Entry{"W1AW", "14.025", "CW", "7A"}, 3);
  TakeEvents();
  shown.clear();
  // Lines 0..6: the call sign and frequency are read, the mode is not there.
  std::vector<std::string> lines = EntryLinesOf(Entry{"K1ABC", "21.1", "SSB", "9X"});
  lines.resize(7);
  Receive(hostlink::kEntryTag, Join(lines));
  EXPECT_EQ(s.cur_call, "K1ABC");
  EXPECT_EQ(s.last_entry, std::string(sjis::TrimBlanks(Join(lines))));  // the reply as cleaned
  EXPECT_EQ(s.cur_freq, "21.1");
  EXPECT_EQ(s.cur_code, "7A");
  EXPECT_EQ(s.cur_band_mhz, "14");
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(TakeEvents().empty());
  // A single line has no call-sign line at all.
  Receive(hostlink::kEntryTag, "garbage");
  EXPECT_EQ(s.cur_call, "K1ABC");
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
  EXPECT_EQ(s.append_pending, "0");
  EXPECT_EQ(s.record_count, "3");  // still owed
}

TEST_F(EntryWatcherTest, NulBytesAndBlanksAreCleanedAway) {
  std::string entry = "\0 "s + ReplyOf(Entry{"W1AW", "14.025", "CW", "7A"}) + " \0\0\0"s;
  entry.insert(entry.find("W1AW") + 2, 1, '\0');
  Receive(hostlink::kEntryTag, entry);
  Receive(hostlink::kCountTag, "Count=3\0\0  \0"s);
  EXPECT_EQ(s.cur_call, "W1AW");
  EXPECT_EQ(s.reply_rec, "Count=3");
  EXPECT_EQ(hostlink::RecordCountText(s), "3");
  EXPECT_EQ(s.reply_all.find('\0'), std::string::npos);
}

TEST_F(EntryWatcherTest, EmptyReplyStoresNothingAndWatchesNothing) {
  Poll(Entry{""}, 3);
  TakeEvents();
  Receive(hostlink::kEntryTag, "");
  Receive(hostlink::kCountTag, "");
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(s.reply_rec, "Count=3");
  EXPECT_FALSE(s.reply_all.empty());
}

TEST_F(EntryWatcherTest, ReplyUnderAnotherTagStoresNothing) {
  Poll(Entry{"W1AW"}, 3);
  Receive("XYZ", ReplyOf(Entry{"K1ABC"}));
  Receive("", "Count=9");
  EXPECT_EQ(s.cur_call, "W1AW");
  EXPECT_EQ(s.reply_rec, "Count=3");
}

TEST_F(EntryWatcherTest, BlankReplyKeepsTheEntryHeldSoFar) {
  Poll(Entry{"W1AW"}, 3);
  TakeEvents();
  Receive(hostlink::kEntryTag, "  \0 "s);  // cleans to nothing
  EXPECT_EQ(s.reply_all, "");
  EXPECT_EQ(s.cur_call, "W1AW");
  EXPECT_EQ(s.last_entry, ReplyOf(Entry{"W1AW"}));
  EXPECT_TRUE(TakeEvents().empty());
}

// The poll against a stand-in logbook window that answers while each send waits.
TEST_F(EntryWatcherTest, PollAsksForTheEntryThenTheCount) {
  std::uintptr_t logbook = 0x1234;
  Entry form{"W1AW"};
  int count = 4;
  std::vector<std::string> sends;
  std::vector<std::string> counts_shown;
  hostlink::PollIo io;
  io.find_host_window = [&] { return logbook; };
  io.own_window = 0x99;
  io.send = [&](std::uintptr_t host, std::uintptr_t own, std::uint32_t request) {
    sends.push_back(s.request_tag + " " + std::to_string(request));
    EXPECT_EQ(own, 0x99u);
    if (host == 0) return;  // nobody answers
    std::string reply = request == hostlink::kEntryRequest ? ReplyOf(form) : "Count=" + std::to_string(count);
    hostlink::CopyData data{reply.data(), reply.size()};
    hostlink::ReceiveMessage(s, link, &data);
  };
  io.show_record_count = [&](std::string_view text) { counts_shown.emplace_back(text); };

  hostlink::Poll(s, io);
  EXPECT_EQ(sends, (Events{"ALL 1245299", "REC 1245300"}));
  EXPECT_EQ(s.host_window, 0x1234u);
  EXPECT_EQ(s.own_window, 0x99u);
  EXPECT_EQ(s.cur_call, "W1AW");
  EXPECT_EQ(counts_shown, Events{"4"});

  logbook = 0;  // the logbook closed: nothing changes
  form = Entry{""};
  count = 5;
  hostlink::Poll(s, io);
  EXPECT_EQ(s.host_window, 0u);
  EXPECT_EQ(s.cur_call, "W1AW");
  EXPECT_EQ(counts_shown, (Events{"4", "4"}));
  EXPECT_EQ(SnapshotCount(), 3);
}

}  // namespace
