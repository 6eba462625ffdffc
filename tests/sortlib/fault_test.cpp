// Inputs and outputs that must not cost a line: a folder as input, names of
// the job's own work files, and sorting a file into itself when the output
// cannot be written whole.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sortlib/fixture.h"
#include "tests/support/small_disk.h"

namespace sorttest {
namespace {

class FaultTest : public SortTest {};

std::string descending(int n) {
  std::string text;
  for (int i = n - 1; i >= 0; --i) {
    char line[16];
    std::snprintf(line, sizeof line, "%06d\r\n", i);
    text += line;
  }
  return text;
}

TEST_F(FaultTest, FolderAsInputCannotBeOpened) {
  std::filesystem::create_directory(dir_ / "folder");
  const Result r = run("/k(1:1) folder out.csv");
  EXPECT_EQ(r.code, 2001);
  EXPECT_EQ(r.message, "入力ファイルがオープン出来ません");
  EXPECT_FALSE(file_exists("out.csv"));
}

// The merge would write over and delete a file of such a name.
TEST_F(FaultTest, NamesOfTheJobsWorkFilesAreRefusedBeforeAnythingIsWritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/k(1:6) _rankelwk.000 out.csv", "_rankelwk.000"},
      {"/k(1:6) /Tw W_RANKELWK.001 out.csv", "W_RANKELWK.001"},
      {"/k(1:6) /Tw w_rankelwk.007", "w_rankelwk.007"},
      {"/k(1:6) /Tw in.csv w_Rankelwk.123", "in.csv"},
  };
  for (const auto& [command, input] : cases) {
    SCOPED_TRACE(command);
    write_file(input, descending(5));
    const std::vector<std::string> before = files();
    const Result r = run(command);
    EXPECT_EQ(r.code, 2005);
    EXPECT_EQ(r.message, "入力または出力のファイル名が作業ファイルの名前と同じです");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(read_file(input), descending(5));
    std::filesystem::remove(dir_ / input);
  }
  // Names that only look alike are files like any other.
  write_file("w_rankelwk.00", descending(3));
  EXPECT_EQ(run("/k(1:6) /Tw w_rankelwk.00 out.csv").code, 0);
}

// In place, through a new file that replaces the input: nothing of it stays.
TEST_F(FaultTest, SortingInPlaceLeavesOnlyTheSortedFile) {
  for (const char* options : {"/k(1:6)", "/k(1:6) /M1"}) {
    SCOPED_TRACE(options);
    write_file("in.csv", descending(300));
    EXPECT_EQ(run(std::string(options) + " in.csv").code, 0);
    EXPECT_EQ(split_lines(read_file("in.csv")).front(), "000000");
    EXPECT_EQ(split_lines(read_file("in.csv")).size(), 300u);
    EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  }
  // Appending to itself keeps the file and adds the sorted lines.
  write_file("in.csv", "b\r\na\r\n");
  EXPECT_EQ(run("/k(1:1) /A in.csv in.csv").code, 0);
  EXPECT_EQ(read_file("in.csv"), "b\r\na\r\na\r\nb\r\n");
  EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
}

#if !defined(_WIN32)
// A disk with room for the input but not for its sorted copy: the sort fails
// with 3001 and the input is whole, for a single run and for a merge.
TEST_F(FaultTest, SortingInPlaceOnAFullDiskKeepsTheInputWhole) {
  const std::string disk = (dir_ / "disk").string();
  std::filesystem::create_directory(disk);
  const std::string input = descending(40000);  // 320,000 bytes
  for (const char* options : {"/k(1:6) /M1024", "/k(1:6) /M64"}) {
    SCOPED_TRACE(options);
    const int result = test::OnSmallDisk(disk, 512 * 1024, [&] {
      write_file("disk/in.csv", input);
      const Result r = run(std::string(options) + " disk/in.csv");
      if (r.code != 3001) return 1;
      if (read_file("disk/in.csv") != input) return 2;
      if (file_exists("disk/in.csv.$rk")) return 3;
      return 0;
    });
    if (result == test::kNoSmallDisk) GTEST_SKIP() << "no mount namespace here";
    // 1: not refused as a failed write, 2: input damaged, 3: new file left.
    EXPECT_EQ(result, 0);
  }
}
#endif

}  // namespace
}  // namespace sorttest
