// The calls of the logbook libraries against the log format: counting,
// reading every record, appending, and walking the call-sign index.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "substitute/database.h"
#include "tests/substitute/call_table.h"
#include "tests/support/test_files.h"

namespace {

using Area = std::vector<char>;

// Runs the call table from host_api against logs written by LogWriter in a scratch folder, so the
// same cases test the linked library and the DLLs. Every call works on a byte area owned by the
// caller and sized by a host constant: a database area for counting, a record buffer for reading
// and appending, and an index area for key walks. Fields are read back through ThwString. The
// fixture writes the eight calls of kCalls through make_record, whose fields vary with n so that
// each record can be told apart.
hamlog::Record make_record(const std::string& call, int n) {
  hamlog::Record r;
  r.field[1] = call;
  // The day is 10 + n, so record 1 is dated "24/01/11".
  r.field[2] = "24/01/" + std::to_string(10 + n);
  // Only the last digit of n is used: record 12 gets "12:02J".
  r.field[3] = "12:0" + std::to_string(n % 10) + "J";
  r.field[6] = "14.025";
  r.field[7] = "CW";
  // Odd records get a four-character code that reads back padded to six ("501A  "). Even records
  // get "1001".
  r.field[8] = n % 2 ? "501A" : "1001";
  r.field[10] = "J *";
  r.field[12] = "東京都ソ\\\"表\"";  // trail bytes 0x5C next to quotes
  // Field 16 alternates with n the same way field 8 does.
  r.field[16] = n % 2 ? "8" : "0";
  return r;
}

// Records 1..7; index keys in order DL1AA, JA1ABC, JA1ABC/1, K1ABC, W1AW.
const std::vector<std::string> kCalls = {"JA1ABC", "W1AW", "JA1ABC", "DL1AA", "W1AW", "JA1ABC", "JA1ABC/1", "K1ABC"};

class HostCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    for (std::size_t i = 0; i < kCalls.size(); ++i) ASSERT_TRUE(writer.add(make_record(kCalls[i], int(i) + 1), &error));
    ASSERT_TRUE(writer.finish(&error)) << error;
  }

  int32_t count(const std::string& path) {
    // A missing or foreign file still returns a count, 0, as the count test shows.
    Area db(host::kDbWorkSize);
    api.dbf_open(path.c_str(), db.data());
    int32_t n = api.dbf_rcount(db.data());
    api.dbf_close(db.data());
    return n;
  }

  std::string field(Area& buffer, int16_t f) {
    std::array<char, host::kTextBufferSize> text;
    // The buffer is filled with 'x', so an empty result proves ThwString wrote a terminator.
    text.fill('x');
    api.ThwString(text.data(), buffer.data(), f);
    return text.data();
  }

  // The search result, then idx_next until it gives 0.
  std::vector<int32_t> walk(const char* key, std::size_t limit = 100) {
    Area index(host::kIndexWorkSize);
    // The share mode is set before the index is opened.
    api.SetDbsShare(host::kShareMode);
    api.idx_open(hamlog::index_path(log_).c_str(), index.data());
    // The first number is idx_search's result, which is 0 for an absent key. The loop then stops
    // at once.
    std::vector<int32_t> numbers{api.idx_search(index.data(), key, host::kIndexKeyWidth)};
    // limit caps the walk, so a walk that never reaches 0 still returns.
    for (int32_t n; (n = api.idx_next(index.data())) != 0 && numbers.size() < limit;) numbers.push_back(n);
    api.idx_close(index.data());
    return numbers;
  }

  void append(const hamlog::Record& r) {
    Area buffer(host::kRecordBufferSize);
    api.HamlogOpen(host::kOpenDefault, buffer.data(), log_.c_str(), host::kNoOptions);
    // Field 15 is never set, so an appended record reads back empty there.
    for (int16_t f = 1; f <= 16; ++f)
      if (f != 15) api.SetThBuffer(buffer.data(), r.field[f].c_str(), f);
    int32_t append_status = host::kAppendStatusIn;
    // The status starts as kAppendStatusIn, and the append must return 0.
    EXPECT_EQ(api.THW_append(buffer.data(), host::kAppendLastField, &append_status), 0);
    api.HamlogClose(buffer.data(), host::kNoOptions);
  }

  // Members are built in declaration order: the table, then the folder, then log_ inside the
  // folder.
  const host::HostApi& api = host_api();
  test::ScratchFolder folder;
  std::string log_ = folder.file("Hamlog.hdb");
};

TEST_F(HostCalls, CountsRecordsAndNothingForAMissingOrForeignFile) {
  EXPECT_EQ(count(log_), 8);
  // A missing file and a companion file that is not a log both count as 0.
  EXPECT_EQ(count(folder.file("absent.hdb")), 0);
  EXPECT_EQ(count(hamlog::companion_path(log_, ".fdt")), 0);
}

TEST_F(HostCalls, ReadsEveryFieldOfEveryRecordWithTheCodePaddedToSix) {
  Area buffer(host::kRecordBufferSize);
  api.HamlogOpen(host::kOpenDefault, buffer.data(), log_.c_str(), host::kNoOptions);
  for (int32_t n = 1; n <= 8; ++n) {
    api.THW_read(buffer.data(), n, host::kReadByNumber);
    hamlog::Record expected = make_record(kCalls[n - 1], n);
    // The code field reads back padded with blanks to six characters: "1001" gives "1001  ".
    expected.field[8].resize(6, ' ');
    for (int16_t f = 1; f <= 16; ++f) EXPECT_EQ(field(buffer, f), expected.field[f]) << "record " << n << " field " << f;
  }
  // Outside the log: no record, empty fields.
  for (int32_t n : {0, 9, -1}) {
    EXPECT_NE(api.THW_read(buffer.data(), n, host::kReadByNumber), 0);
    EXPECT_EQ(field(buffer, 1), "");
  }
  // Field 17 is past the last field and reads as empty.
  EXPECT_EQ(field(buffer, 17), "");
  api.HamlogClose(buffer.data(), host::kNoOptions);
  // After HamlogClose the same buffer reads nothing.
  EXPECT_EQ(field(buffer, 1), "") << "a closed buffer reads nothing";
}

TEST_F(HostCalls, WalksAKeyInRecordOrderThenTheFollowingKeys) {
  // JA1ABC's own records come first in record order (1, 3, 6). Then the walk goes on in key order:
  // JA1ABC/1 (7), K1ABC (8), W1AW (2, 5).
  EXPECT_EQ(walk("JA1ABC"), (std::vector<int32_t>{1, 3, 6, 7, 8, 2, 5}));
  EXPECT_EQ(walk("W1AW  "), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(walk("W1AW"), (std::vector<int32_t>{2, 5})) << "trailing blanks do not matter";
  EXPECT_EQ(walk("DL1AA "), (std::vector<int32_t>{4, 1, 3, 6, 7, 8, 2, 5}));
  // JA1ABC/1 is a separate key from JA1ABC, so its walk starts at 7.
  EXPECT_EQ(walk("JA1ABC/1"), (std::vector<int32_t>{7, 8, 2, 5})) << "a long call is its own key";
}

TEST_F(HostCalls, AbsentKeyGivesZeroAndNothingToWalk) {
  // Search needs an exact key: "JA1AB " is a prefix of JA1ABC and still gives 0. "A     " sorts
  // before every key, yet does not land on the next one.
  for (const char* key : {"JA1ZZZ", "A     ", "ZZ9ZZ ", "JA1AB ", ""}) EXPECT_EQ(walk(key), (std::vector<int32_t>{0})) << key;
}

TEST_F(HostCalls, AppendedRecordReadsBackAndJoinsItsKeyInTheIndex) {
  hamlog::Record r = make_record("W1AW", 9);
  r.field[11] = std::string(30, 'N');                    // wider than the field: cut to 24
  // 47 Q's plus a two-byte character would cross the field's end, so the character is dropped
  // whole.
  r.field[12] = std::string(47, 'Q') + "表";              // a double-byte character is not split
  append(r);
  append(make_record("AA1A", 10));
  EXPECT_EQ(count(log_), 10);

  Area buffer(host::kRecordBufferSize);
  api.HamlogOpen(host::kOpenDefault, buffer.data(), log_.c_str(), host::kNoOptions);
  api.THW_read(buffer.data(), 9, host::kReadByNumber);
  EXPECT_EQ(field(buffer, 1), "W1AW");
  EXPECT_EQ(field(buffer, 8), "501A  ");
  EXPECT_EQ(field(buffer, 11), std::string(24, 'N'));
  EXPECT_EQ(field(buffer, 12), std::string(47, 'Q'));
  EXPECT_EQ(field(buffer, 15), "");
  api.HamlogClose(buffer.data(), host::kNoOptions);

  // The appended record 9 joins W1AW's records after 2 and 5.
  EXPECT_EQ(walk("W1AW"), (std::vector<int32_t>{2, 5, 9}));
  // AA1A sorts first, so its walk goes through every key in order and ends at W1AW's 2, 5, 9.
  EXPECT_EQ(walk("AA1A"), (std::vector<int32_t>{10, 4, 1, 3, 6, 7, 8, 2, 5, 9}));
}

TEST_F(HostCalls, AppendRebuildsAMissingIndex) {
  std::remove(hamlog::index_path(log_).c_str());
  append(make_record("JA1ABC", 9));
  // The rebuilt index puts the new record 9 after JA1ABC's 1, 3, 6 and before JA1ABC/1's 7.
  EXPECT_EQ(walk("JA1ABC"), (std::vector<int32_t>{1, 3, 6, 9, 7, 8, 2, 5}));
}

TEST_F(HostCalls, SeveralOpensAtOnceStayApart) {
  std::string other = folder.file("Other.hdb");
  std::string error;
  ASSERT_TRUE(hamlog::create_database(other, &error)) << error;

  Area a(host::kRecordBufferSize), b(host::kRecordBufferSize);
  api.HamlogOpen(host::kOpenDefault, a.data(), log_.c_str(), host::kNoOptions);
  api.HamlogOpen(host::kOpenDefault, b.data(), other.c_str(), host::kNoOptions);
  api.THW_read(a.data(), 2, host::kReadByNumber);
  // Writing into buffer b must not disturb the record that buffer a has read.
  api.SetThBuffer(b.data(), "JA9XYZ", 1);
  int32_t append_status = host::kAppendStatusIn;
  api.THW_append(b.data(), host::kAppendLastField, &append_status);
  EXPECT_EQ(field(a, 1), "W1AW");
  EXPECT_EQ(field(b, 1), "JA9XYZ");
  api.HamlogClose(a.data(), host::kNoOptions);
  api.HamlogClose(b.data(), host::kNoOptions);
  // The append went only to the other log, so this log keeps its 8 records.
  EXPECT_EQ(count(log_), 8);
  EXPECT_EQ(count(other), 1);

  // Two index areas open on the same file keep separate positions: i1 goes from 1 to 3 and i2 from
  // 2 to 5.
  Area i1(host::kIndexWorkSize), i2(host::kIndexWorkSize);
  api.idx_open(hamlog::index_path(log_).c_str(), i1.data());
  api.idx_open(hamlog::index_path(log_).c_str(), i2.data());
  EXPECT_EQ(api.idx_search(i1.data(), "JA1ABC", host::kIndexKeyWidth), 1);
  EXPECT_EQ(api.idx_search(i2.data(), "W1AW  ", host::kIndexKeyWidth), 2);
  EXPECT_EQ(api.idx_next(i1.data()), 3);
  EXPECT_EQ(api.idx_next(i2.data()), 5);
  api.idx_close(i1.data());
  api.idx_close(i2.data());
}

// The libraries read ahead when the log or the index is read in order; a
// record read in order, out of order, at the end or after an append is still
// the record asked for, and a long walk crosses the read-ahead's chunks.
TEST_F(HostCalls, ReadingAheadNeverGivesAnotherRecord) {
  hamlog::LogWriter writer;
  std::string error;
  // log_ now names the big log, so append and walk in this test use it.
  log_ = folder.file("Big.hdb");
  ASSERT_TRUE(writer.open(log_, &error)) << error;
  constexpr int kRecords = 200;
  for (int n = 1; n <= kRecords; ++n) {
    // Odd records are K1A and even ones K1B. Field 2 holds the record's number, so every read
    // shows which record came back.
    hamlog::Record r = make_record(n % 2 ? "K1A" : "K1B", n);
    r.field[2] = std::to_string(n);
    ASSERT_TRUE(writer.add(r, &error));
  }
  ASSERT_TRUE(writer.finish(&error)) << error;

  Area buffer(host::kRecordBufferSize);
  api.HamlogOpen(host::kOpenDefault, buffer.data(), log_.c_str(), host::kNoOptions);
  // Returns "(none)" when THW_read gives a nonzero status.
  auto read = [&](int32_t n) {
    return api.THW_read(buffer.data(), n, host::kReadByNumber) == 0 ? field(buffer, 2) : "(none)";
  };
  for (int32_t n = 1; n <= kRecords; ++n) ASSERT_EQ(read(n), std::to_string(n));
  for (int32_t n : {3, 2, 10, 9, 11, 12, 13, 199, 200, 1, 150, 151})
    EXPECT_EQ(read(n), std::to_string(n)) << "out of order";
  // Record 201 does not exist yet.
  EXPECT_EQ(read(kRecords + 1), "(none)");

  hamlog::Record added = make_record("K1A", kRecords + 1);
  added.field[2] = "added";
  append(added);
  // A read past the end must not hide a record appended afterwards.
  EXPECT_EQ(read(kRecords + 1), "added") << "a record appended after reading to the end";
  EXPECT_EQ(read(kRecords), std::to_string(kRecords));
  api.HamlogClose(buffer.data(), host::kNoOptions);

  std::vector<int32_t> expected;
  // K1A's records come first: the odd numbers 1 to 201, which is 101 of them. K1B's evens 2 to 200
  // follow, since no other key lies between.
  for (int32_t n = 1; n <= kRecords + 1; n += 2) expected.push_back(n);
  for (int32_t n = 2; n <= kRecords; n += 2) expected.push_back(n);
  // The 201 numbers exceed the default limit of 100, so the limit is raised.
  EXPECT_EQ(walk("K1A", 1000), expected);
  // Dropping K1A's 101 numbers leaves the evens, which are all a walk from K1B reaches.
  expected.erase(expected.begin(), expected.begin() + 101);
  EXPECT_EQ(walk("K1B", 1000), expected) << "a search after a walk starts afresh";
}

TEST_F(HostCalls, CompanionFilesExistBesideTheLog) {
  for (const char* ext : hamlog::kCompanionExtensions) EXPECT_TRUE(hamlog::file_exists(hamlog::companion_path(log_, ext))) << ext;
  // The companion path swaps only the extension and keeps a folder with a double-byte name.
  EXPECT_EQ(hamlog::companion_path("C:\\ソフト\\Hamlog.hdb", ".mst"), "C:\\ソフト\\Hamlog.mst");
}

// The country file beside the library (natively Debian's copy).
TEST(HostEntity, GivesThePrefixOfTheEntityExactCallsFirst) {
  const host::HostApi& api = host_api();
  struct Case {
    const char* call;
    const char* prefix;
  } cases[] = {{"JA1ABC", "JA"}, {"7K1XYZ", "JA"}, {"W1AW", "K"},   {"KH6ABC", "KH6"},
               {"3D2ABC", "3D2"}, {"3D2AG/P", "3D2/r"}, {"dl1aa", "DL"}, {"", ""}, {"QQ", ""}};
  std::array<char, host::kTextBufferSize> text;
  text.fill('x');
  api.GetDxEntity("JA1ABC", text.data());
  // An empty result for JA1ABC is taken to mean no country file was found, and the test is
  // skipped.
  if (std::string(text.data()).empty()) GTEST_SKIP() << "no country file beside the library";
  for (const Case& c : cases) {
    // The buffer is refilled before each call, so each result shows only that call's output.
    text.fill('x');
    api.GetDxEntity(c.call, text.data());
    EXPECT_EQ(std::string(text.data()), c.prefix) << c.call;
  }
}

}  // namespace
