// The special call-sign tables as files and as the editors keep them.
#include "tables/special_table.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "tests/support/test_files.h"
#include "text/sjis.h"

using namespace tables;

namespace {

std::vector<std::string> Calls(const std::vector<DxSpecial>& entries) {
  std::vector<std::string> calls;
  for (const DxSpecial& e : entries) calls.push_back(e.call);
  return calls;
}

DxSpecial Only(const char* call) { return DxSpecial{call, "", "", ""}; }

bool Same(const DxSpecial& a, const DxSpecial& b) {
  return a.call == b.call && a.code == b.code && a.prefix == b.prefix && a.name == b.name;
}

class SpecialTableFile : public ::testing::Test {
 protected:
  test::ScratchFolder dir{"special_table"};
  std::string dx = TableFilePath(vocab::EntityKind::kDx, dir.path);
  std::string ja = TableFilePath(vocab::EntityKind::kJa, dir.path);
};

TEST_F(SpecialTableFile, ReadsFieldsWithoutTheirBlanksAndSkipsBlankLines) {
  EXPECT_EQ(dx, dir.path + "Call_set_DX.txt");
  test::WriteFile(dx, " 3D2AG , 510A  , 3D2 , Fiji \r\n\r\nK1ABC,521A\n   \r\nVP8XYZ,523A  ,VP8,Falkland Islands");
  const std::vector<DxSpecial> entries = ReadTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, dx);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(Same(entries[0], {"3D2AG", "510A", "3D2", "Fiji"}));
  EXPECT_TRUE(Same(entries[1], {"K1ABC", "521A", "", ""}));  // missing fields stay empty
  // A last line without its line end is an entry too: closing the editor
  // would otherwise drop it from the file.
  EXPECT_TRUE(Same(entries[2], {"VP8XYZ", "523A", "VP8", "Falkland Islands"}));

  test::WriteFile(ja, "8J1RL \r\n 8N1AAA\r\n");
  EXPECT_EQ(Calls(ReadTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, ja)), (std::vector<std::string>{"8J1RL", "8N1AAA"}));
  EXPECT_TRUE(ReadTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, dir.path + "missing.txt").empty());
}

TEST_F(SpecialTableFile, WritesCrLfLinesAndKeepsTheFetchedCodesBlanksUntilReadAgain) {
  std::vector<DxSpecial> entries{{"3D2AG", "510A  ", "3D2", "Fiji"}, {"8J1RL", "", "", ""}};
  ASSERT_TRUE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, dx, entries));
  EXPECT_EQ(test::ReadFile(dx), "3D2AG,510A  ,3D2,Fiji\r\n8J1RL,,,\r\n");

  entries = ReadTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, dx);
  ASSERT_TRUE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, dx, entries));
  EXPECT_EQ(test::ReadFile(dx), "3D2AG,510A,3D2,Fiji\r\n8J1RL,,,\r\n");

  ASSERT_TRUE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, ja, {{"8J1RL", "x", "y", "z"}}));
  EXPECT_EQ(test::ReadFile(ja), "8J1RL\r\n");
  ASSERT_TRUE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, ja, {}));
  EXPECT_EQ(test::ReadFile(ja), "");
  EXPECT_FALSE(test::Exists(ja + ".new"));
}

TEST_F(SpecialTableFile, AWriteThatFailsLeavesTheOldFile) {
  test::WriteFile(dx, "3D2AG,510A,3D2,Fiji\r\n");
  ASSERT_TRUE(test::MakeDir(dx + ".new"));  // the temporary file cannot be created
  EXPECT_FALSE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, dx, {}));
  EXPECT_EQ(test::ReadFile(dx), "3D2AG,510A,3D2,Fiji\r\n");
}

// The file table with the push to the disk (the new file's close) or the
// move into place failing.
struct FailingTableFiles : core::PlatformFiles {
  bool fail_flush = false, fail_move = false;
  bool FlushToDisk(std::FILE* file) const override {
    return !fail_flush && core::PlatformFiles::FlushToDisk(file);
  }
  bool MoveFileOver(const std::string& from, const std::string& to) const override {
    return !fail_move && core::PlatformFiles::MoveFileOver(from, to);
  }
};

// A write that fails after the new file was made, at its close or at the
// move over the table, leaves the old table and no new file of its own.
TEST_F(SpecialTableFile, AWriteThatFailsLateLeavesNoNewFile) {
  for (const bool at_close : {true, false}) {
    SCOPED_TRACE(at_close ? "close" : "move");
    test::WriteFile(dx, "3D2AG,510A,3D2,Fiji\r\n");
    FailingTableFiles files;
    (at_close ? files.fail_flush : files.fail_move) = true;
    EXPECT_FALSE(WriteTableFile(files, vocab::EntityKind::kDx, dx, {Only("JA1AB")}));
    EXPECT_EQ(test::ReadFile(dx), "3D2AG,510A,3D2,Fiji\r\n");
    EXPECT_FALSE(test::Exists(dx + ".new"));
  }
}

#ifndef _WIN32
// A link at the temporary name is replaced, not written through.
TEST_F(SpecialTableFile, ALinkAtTheNewNameIsNeverWrittenThrough) {
  const std::string victim = dir.path + "victim.txt";
  test::WriteFile(victim, "keep\r\n");
  ASSERT_EQ(symlink(victim.c_str(), (ja + ".new").c_str()), 0);
  ASSERT_TRUE(WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, ja, {Only("JA1AB")}));
  EXPECT_EQ(test::ReadFile(victim), "keep\r\n");
  EXPECT_EQ(test::ReadFile(ja), "JA1AB\r\n");
}
#endif

TEST_F(SpecialTableFile, TheLookupHoldsTheFirstHundredAndOneEntriesOfEachFile) {
  std::string dx_lines, ja_lines;
  for (int i = 0; i < 103; ++i) {
    dx_lines += "DX" + std::to_string(i) + ", 5" + std::to_string(i) + "A  ,P,Name \r\n";
    ja_lines += "JA" + std::to_string(i) + " \r\n";
  }
  test::WriteFile(dx, dx_lines);
  test::WriteFile(ja, ja_lines);
  const status::SpecialTables tables = LoadSpecialTables(core::PlatformFileSystem(), dir.path);
  ASSERT_EQ(tables.dx.size(), 101u);
  ASSERT_EQ(tables.ja.size(), 101u);
  EXPECT_TRUE(Same(tables.dx[100], {"DX100", "5100A", "P", "Name"}));
  EXPECT_EQ(tables.ja[100], "JA100");
  EXPECT_FALSE(BeyondLookup(101));
  EXPECT_TRUE(BeyondLookup(102));

  const status::SpecialTables none = LoadSpecialTables(core::PlatformFileSystem(), dir.path + "nowhere/");
  EXPECT_TRUE(none.dx.empty() && none.ja.empty());
}

TEST(SpecialEntries, SortFoldingLetterCaseAndRegisterAtTheirPlace) {
  std::vector<DxSpecial> entries{Only("k1abc"), Only("JA1X"), Only("3D2AG"), Only("a1b"), Only("Ja1a")};
  SortEntries(entries);
  EXPECT_EQ(Calls(entries), (std::vector<std::string>{"3D2AG", "a1b", "Ja1a", "JA1X", "k1abc"}));

  std::size_t at = 99;
  EXPECT_TRUE(RegisterEntry(entries, {"B1ZZ", "500A  ", "B", "Bee"}, &at));
  EXPECT_EQ(at, 2u);
  EXPECT_EQ(Calls(entries), (std::vector<std::string>{"3D2AG", "a1b", "B1ZZ", "Ja1a", "JA1X", "k1abc"}));
  EXPECT_TRUE(RegisterEntry(entries, Only("ZZ9"), &at));
  EXPECT_EQ(at, 6u);
}

TEST(SpecialEntries, RegisteringTwiceKeepsTheFirstEntryAsItWas) {
  std::vector<DxSpecial> entries;
  ASSERT_TRUE(RegisterEntry(entries, {"3D2AG", "510A  ", "3D2", "Fiji"}));
  std::size_t at = 99;
  EXPECT_FALSE(RegisterEntry(entries, {"3D2AG", "999A", "XX", "Other"}, &at));
  EXPECT_EQ(at, 0u);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(Same(entries[0], {"3D2AG", "510A  ", "3D2", "Fiji"}));
  // The comparison is exact: the editor upper-cases what is typed, a file may not.
  EXPECT_TRUE(RegisterEntry(entries, Only("3d2ag")));
}

// A call equal but for letter case sorts beside its twin and goes in after
// it; the position handed back, where the editor inserts its list row, is the
// new entry's.
TEST(SpecialEntries, ACallDifferingOnlyInCaseGoesInAfterItsTwin) {
  struct Case {
    const char* call;
    std::size_t at;
  } cases[] = {{"3d2ag", 1}, {"a1", 2}, {"K1abc", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    std::vector<DxSpecial> entries{Only("A1"), Only("3D2AG"), Only("K1ABC")};
    SortEntries(entries);  // 3D2AG, A1, K1ABC
    std::size_t at = 99;
    ASSERT_TRUE(RegisterEntry(entries, Only(c.call), &at));
    ASSERT_EQ(at, c.at);
    EXPECT_EQ(entries[at].call, c.call);
    EXPECT_TRUE(sjis::EqualsNoCase(entries[at - 1].call, c.call));
  }
}

TEST(SpecialEntries, DeleteRemovesOneEntryAndTheOthersKeepTheirFields) {
  std::vector<DxSpecial> entries{{"A1", "1", "P1", "N1"}, {"B2", "2", "P2", "N2"}, {"C3", "3", "P3", "N3"}};
  EXPECT_FALSE(DeleteEntry(entries, 3));
  ASSERT_TRUE(DeleteEntry(entries, 1));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(Same(entries[0], {"A1", "1", "P1", "N1"}));
  EXPECT_TRUE(Same(entries[1], {"C3", "3", "P3", "N3"}));
}

}  // namespace
