// Inputs and outputs that must not cost a line: a folder as input, names of
// the job's own work files, and sorting a file into itself when the output
// cannot be written whole.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "tests/sortlib/fixture.h"
#include "tests/support/small_disk.h"

namespace sorttest {
namespace {

class FaultTest : public SortTest {};

void set_read_only(const std::string& name, bool on) {
#if defined(_WIN32)
  SetFileAttributesA(name.c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
#else
  chmod(name.c_str(), on ? 0444 : 0644);
#endif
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

// The same file under another name: a different spelling of the folder, a
// hard link, a symbolic link, letters in another case where names ignore it.
TEST_F(FaultTest, WorkFileNamesLeadingToTheInputOrOutputAreRefused) {
  struct Case {
    const char* command;
    const char* link;    // made to lead to `target` first
    const char* target;
    bool symbolic;
  };
  std::vector<Case> cases = {
      {"/k(1:6) /M1 /T./w w_rankelwk.000 out.csv", nullptr, nullptr, false},
      {"/k(1:6) /M1 /Tw in.csv out.csv", "w_rankelwk.004", "in.csv", false},
      {"/k(1:6) /M1 /Tw in.csv out.csv", "w_rankelwk.002", "out.csv", false},
#if defined(_WIN32)
      {"/k(1:6) /M1 /T.\\W w_rankelwk.000 out.csv", nullptr, nullptr, false},
#else
      {"/k(1:6) /M1 /Tw in.csv out.csv", "w_rankelwk.001", "in.csv", true},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    for (const std::string& name : files()) std::filesystem::remove(dir_ / name);
    write_file("in.csv", descending(5));
    write_file("out.csv", "old\r\n");
    write_file("w_rankelwk.000", descending(4));
    if (c.link != nullptr && c.symbolic) std::filesystem::create_symlink(c.target, c.link);
    if (c.link != nullptr && !c.symbolic) std::filesystem::create_hard_link(c.target, c.link);
    const std::vector<std::string> before = files();
    const Result r = run(c.command);
    EXPECT_EQ(r.code, 2005);
    EXPECT_EQ(r.message, "入力または出力のファイル名が作業ファイルの名前と同じです");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(read_file("in.csv"), descending(5));
    EXPECT_EQ(read_file("out.csv"), "old\r\n");
    EXPECT_EQ(read_file("w_rankelwk.000"), descending(4));
  }
}

// An output that is not there yet may still be the name of a work file the
// final merge step reads; opening it would empty that work file.
TEST_F(FaultTest, AnOutputSpelledLikeAWorkFileTheMergeReadsIsRefused) {
  std::vector<std::string> outputs = {"w_rankelwk.001"};
#if defined(_WIN32)
  outputs.push_back("W_RANKELWK.001");
#endif
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    write_file("in.csv", "000001\r\n000000");  // two runs under /M1: 000 and 001
    const Result r = run("/k(1:6) /M1 /T./w in.csv " + output);
    EXPECT_EQ(r.code, 2005);
    EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  }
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

// A file that may not be written is not replaced, however it is named to
// be sorted in place; nothing is made beside it.
TEST_F(FaultTest, AReadOnlyInputIsNotSortedInPlace) {
  for (const char* command : {"/k(1:6) in.csv", "/k(1:6) /M1 in.csv", "/k(1:6) /A in.csv in.csv", "/k(1:6) in.csv ./in.csv"}) {
    SCOPED_TRACE(command);
    write_file("in.csv", descending(5));
    set_read_only("in.csv", true);
    const Result r = run(command);
    set_read_only("in.csv", false);
    EXPECT_EQ(r.code, 4001);
    EXPECT_EQ(r.message, "出力ファイルがオープン出来ません");
    EXPECT_EQ(read_file("in.csv"), descending(5));
    EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  }
}

// The new file beside the input takes another name in its folder when the
// usual one is too long or is a folder, which stays as it is.
TEST_F(FaultTest, SortingInPlaceFindsANameForItsNewFile) {
  std::filesystem::create_directory("sub");
  struct Case {
    std::string name;           // in sub/
    const char* folder_in_way;  // a folder at the usual name, with this file in it ("" for none)
  };
  const std::vector<Case> cases = {
      {std::string(255 - 4, 'n'), nullptr},  // sub/ + 251 + ".$rk": 259 bytes, fits
      {std::string(255 - 3, 'n'), nullptr},  // 256 with the suffix: one byte too long
      {std::string(255, 'n'), nullptr},      // the longest name of all, 259 bytes
      {"in.csv", ""},
      {"in.csv", "kept.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    const std::string input = "sub/" + c.name;
    write_file(input, descending(30));
    if (c.folder_in_way != nullptr) std::filesystem::create_directory("sub/" + c.name + ".$rk");
    if (c.folder_in_way != nullptr && *c.folder_in_way != '\0') write_file("sub/in.csv.$rk/" + std::string(c.folder_in_way), "x");
    for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 "}) {
      const Result r = run(options + input);
      EXPECT_EQ(r.code, 0) << options << r.message;
      EXPECT_EQ(split_lines(read_file(input)).front(), "000000");
    }
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator("sub")) left.push_back(e.path().filename().string());
    std::vector<std::string> expected = {c.name};
    if (c.folder_in_way != nullptr) expected.push_back(c.name + ".$rk");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    if (c.folder_in_way != nullptr && *c.folder_in_way != '\0') {
      EXPECT_EQ(read_file("sub/in.csv.$rk/" + std::string(c.folder_in_way)), "x");
    }
    std::filesystem::remove_all("sub");
    std::filesystem::create_directory("sub");
  }
}

// Every name in the scratch folder and in its folders, sorted.
std::vector<std::string> all_files() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator("."))
    names.push_back(e.path().lexically_relative(".").generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// Whatever already lies under a name the new file beside the input could
// take stays as it was, be it another file, a link to the input itself or a
// link to elsewhere: the new file takes a name where nothing is.
TEST_F(FaultTest, SortingInPlaceLeavesWhatLiesUnderItsNewFilesNamesAlone) {
  // sub/ + 252 + ".$rk" is one byte too long: the short name is used.
  const std::string long_name = "sub/" + std::string(255 - 3, 'n');
  enum Kind { kFile, kFolder, kHardLinkToInput, kSymbolicLink, kDanglingLink };
  struct Taken {
    std::string name;
    Kind kind;
  };
  struct Case {
    const char* what;
    std::string input;
    std::vector<Taken> taken;
  };
  std::vector<Case> cases = {
      {"a file at the usual name", "in.csv", {{"in.csv.$rk", kFile}}},
      {"the input itself at the usual name", "in.csv", {{"in.csv.$rk", kHardLinkToInput}}},
      {"a folder at the usual name, a file at the short one", "in.csv", {{"in.csv.$rk", kFolder}, {"~$rk", kFile}}},
      {"a file at the short name", long_name, {{"sub/~$rk", kFile}}},
      {"the input itself at the short name", long_name, {{"sub/~$rk", kHardLinkToInput}}},
#if !defined(_WIN32)
      {"a link to another file", "in.csv", {{"in.csv.$rk", kSymbolicLink}}},
      {"a link to nothing", "in.csv", {{"in.csv.$rk", kDanglingLink}}},
#endif
  };
  for (const Case& c : cases) {
    for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 "}) {
      SCOPED_TRACE(std::string(c.what) + ", " + options);
      for (const std::string& name : files()) std::filesystem::remove_all(dir_ / name);
      std::filesystem::create_directory("sub");
      write_file(c.input, descending(30));
      write_file("other.txt", "other");
      for (const Taken& t : c.taken) {
        if (t.kind == kFile) write_file(t.name, "not the job's");
        if (t.kind == kFolder) std::filesystem::create_directory(t.name);
        if (t.kind == kHardLinkToInput) std::filesystem::create_hard_link(c.input, t.name);
        if (t.kind == kSymbolicLink) std::filesystem::create_symlink("other.txt", t.name);
        if (t.kind == kDanglingLink) std::filesystem::create_symlink("nowhere", t.name);
      }
      const std::vector<std::string> before = all_files();
      const Result r = run(options + c.input);
      EXPECT_EQ(r.code, 0) << r.message;
      EXPECT_EQ(split_lines(read_file(c.input)).front(), "000000");
      EXPECT_EQ(split_lines(read_file(c.input)).size(), 30u);
      EXPECT_EQ(all_files(), before);
      EXPECT_EQ(read_file("other.txt"), "other");
      for (const Taken& t : c.taken) {
        if (t.kind == kFile) {
          EXPECT_EQ(read_file(t.name), "not the job's");
        }
        if (t.kind == kFolder) {
          EXPECT_TRUE(std::filesystem::is_empty(t.name));
        }
        // The link keeps the input as it was before the sort.
        if (t.kind == kHardLinkToInput) {
          EXPECT_EQ(read_file(t.name), descending(30));
        }
        if (t.kind == kSymbolicLink || t.kind == kDanglingLink) {
          EXPECT_TRUE(std::filesystem::is_symlink(t.name));
        }
      }
    }
  }
}

#if !defined(_WIN32)
// The sorted file comes back with the permissions the input had.
TEST_F(FaultTest, SortingInPlaceKeepsThePermissions) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 "}) {
      SCOPED_TRACE(std::string(options) + std::to_string(mode));
      write_file("in.csv", descending(5));
      chmod("in.csv", mode);
      EXPECT_EQ(run(std::string(options) + "in.csv").code, 0);
      struct stat st;
      ASSERT_EQ(stat("in.csv", &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode);
    }
  }
}
#else
// A hidden input stays hidden.
TEST_F(FaultTest, SortingInPlaceKeepsTheAttributes) {
  for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 "}) {
    SCOPED_TRACE(options);
    write_file("in.csv", descending(5));
    SetFileAttributesA("in.csv", FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(run(std::string(options) + "in.csv").code, 0);
    EXPECT_EQ(GetFileAttributesA("in.csv") & FILE_ATTRIBUTE_HIDDEN, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    SetFileAttributesA("in.csv", FILE_ATTRIBUTE_NORMAL);
  }
}
#endif

#if !defined(_WIN32)
// A disk with room for the input but not for its sorted copy: the sort fails
// with 3001 and the input is whole, for a single run and for a merge; so is
// an output that held something else, and no new file stays beside either.
TEST_F(FaultTest, AFullDiskKeepsTheInputAndTheOutputWhole) {
  const std::string disk = (dir_ / "disk").string();
  std::filesystem::create_directory(disk);
  const std::string input = descending(40000);  // 320,000 bytes
  for (const char* output : {"", " disk/out.csv"}) {
    for (const char* options : {"/k(1:6) /M1024", "/k(1:6) /M64"}) {
      SCOPED_TRACE(std::string(options) + output);
      const int result = test::OnSmallDisk(disk, 512 * 1024, [&] {
        write_file("disk/in.csv", input);
        write_file("disk/out.csv", "old\r\n");
        const Result r = run(std::string(options) + " disk/in.csv" + output);
        if (r.code != 3001) return 1;
        if (read_file("disk/in.csv") != input || read_file("disk/out.csv") != "old\r\n") return 2;
        if (file_exists("disk/in.csv.$rk") || file_exists("disk/out.csv.$rk")) return 3;
        return 0;
      });
      if (result == test::kNoSmallDisk) GTEST_SKIP() << "no mount namespace here";
      // 1: not refused as a failed write, 2: input or output damaged, 3: new file left.
      EXPECT_EQ(result, 0);
    }
  }
}
#endif

}  // namespace
}  // namespace sorttest
