// Whatever lies under the output's name when a sort writes it: the sorted
// file takes the name, and what lay there is replaced, never written
// through. A link there gives way and the file it led to stays as it was; a
// folder, or a file that may not be written, fails the job and stays too.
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

namespace sorttest {
namespace {

class OutputNameTest : public SortTest {};

std::string ascending(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%06d\r\n", i);
    text += line;
  }
  return text;
}

void set_read_only(const std::string& name, bool on) {
#if defined(_WIN32)
  SetFileAttributesA(name.c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
#else
  chmod(name.c_str(), on ? 0444 : 0640);
#endif
}

// Every name in the scratch folder and in its folders, sorted; a link is
// listed, not followed.
std::vector<std::string> all_files() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator("."))
    names.push_back(e.path().lexically_relative(".").generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

constexpr char kOutput[] = "sub/out.csv";
constexpr char kInside[] = "sub/other.txt";   // beside the output
constexpr char kOutside[] = "elsewhere.txt";  // in another folder
constexpr char kInsideText[] = "inside\r\n";
constexpr char kOutsideText[] = "outside\r\n";
constexpr char kOldText[] = "old\r\n";

enum class Before { kNothing, kFile, kReadOnlyFile, kHardLink, kLinkInside, kLinkOutside, kDanglingLink, kFolder };

struct Case {
  const char* what;
  Before before;
  int code;           // of a single run; a failure of the merge's final step is 2054 instead of 4001
  const char* shown;  // what the output's name showed before, which /A keeps
};

std::vector<Case> cases() {
  std::vector<Case> all = {
      {"nothing", Before::kNothing, 0, ""},
      {"a file", Before::kFile, 0, kOldText},
      {"a file that may not be written", Before::kReadOnlyFile, 4001, kOldText},
      {"a hard link to a file beside it", Before::kHardLink, 0, kInsideText},
      {"a folder", Before::kFolder, 4001, ""},
  };
  // Wine makes no symbolic links; the native run has them.
#if !defined(_WIN32)
  all.push_back({"a symbolic link to a file beside it", Before::kLinkInside, 0, kInsideText});
  all.push_back({"a symbolic link to a file in another folder", Before::kLinkOutside, 0, kOutsideText});
  all.push_back({"a symbolic link to nothing", Before::kDanglingLink, 0, ""});
#endif
  return all;
}

void make(Before before) {
  switch (before) {
    case Before::kNothing:
      break;
    case Before::kFile:
    case Before::kReadOnlyFile:
      write_file(kOutput, kOldText);
      set_read_only(kOutput, before == Before::kReadOnlyFile);
      break;
    case Before::kHardLink:
      std::filesystem::create_hard_link(kInside, kOutput);
      break;
    case Before::kLinkInside:
      std::filesystem::create_symlink("other.txt", kOutput);
      break;
    case Before::kLinkOutside:
      std::filesystem::create_symlink("../elsewhere.txt", kOutput);
      break;
    case Before::kDanglingLink:
      std::filesystem::create_symlink("nowhere", kOutput);
      break;
    case Before::kFolder:
      std::filesystem::create_directory(kOutput);
      write_file(std::string(kOutput) + "/kept.txt", "kept");
      break;
  }
}

TEST_F(OutputNameTest, WhatLiesUnderTheOutputsNameIsReplacedNeverWrittenThrough) {
  for (const Case& c : cases()) {
    for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 ", "/k(1:6) /A ", "/k(1:6) /M1 /A "}) {
      SCOPED_TRACE(std::string(c.what) + ", " + options);
      const bool merged = std::string(options).find("/M1") != std::string::npos;
      const bool append = std::string(options).find("/A") != std::string::npos;
      // A file that may not be written is let go of before it is removed.
      if (std::filesystem::is_regular_file(std::filesystem::symlink_status(kOutput))) {
        set_read_only(kOutput, false);
      }
      for (const std::string& name : files()) std::filesystem::remove_all(dir_ / name);
      std::filesystem::create_directory("sub");
      write_file("in.csv", descending(30));
      write_file(kInside, kInsideText);
      write_file(kOutside, kOutsideText);
      make(c.before);
      std::vector<std::string> expected = all_files();
      if (c.before == Before::kNothing) expected.push_back(kOutput);
      std::sort(expected.begin(), expected.end());

      const Result r = run(options + std::string("in.csv ") + kOutput);
      const int code = merged && c.code == 4001 ? 2054 : c.code;
      EXPECT_EQ(r.code, code) << r.message;
      if (code != 0) {
        const char* message = merged ? "出力ファイルをオープンできません" : "出力ファイルがオープン出来ません";
        EXPECT_EQ(r.message, message);
      }
      // The files beside the output and elsewhere are as they were, and no
      // name was added (no new file left, nothing made where a link led).
      EXPECT_EQ(read_file(kInside), kInsideText);
      EXPECT_EQ(read_file(kOutside), kOutsideText);
      EXPECT_EQ(read_file("in.csv"), descending(30));
      EXPECT_EQ(all_files(), expected);
      if (c.before == Before::kFolder) {
        EXPECT_TRUE(std::filesystem::is_directory(kOutput));
        EXPECT_EQ(read_file(std::string(kOutput) + "/kept.txt"), "kept");
      } else if (code != 0) {
        EXPECT_EQ(read_file(kOutput), c.shown);
      } else {
        EXPECT_FALSE(std::filesystem::is_symlink(kOutput));
        EXPECT_EQ(read_file(kOutput), (append ? std::string(c.shown) : "") + ascending(30));
      }
    }
  }
}

#if !defined(_WIN32)
// A file that is replaced keeps its permissions.
TEST_F(OutputNameTest, AReplacedFileKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 "}) {
      SCOPED_TRACE(std::string(options) + std::to_string(mode));
      write_file("in.csv", descending(5));
      write_file("out.csv", kOldText);
      chmod("out.csv", mode);
      EXPECT_EQ(run(std::string(options) + "in.csv out.csv").code, 0);
      EXPECT_EQ(read_file("out.csv"), ascending(5));
      struct stat st;
      ASSERT_EQ(stat("out.csv", &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode);
    }
  }
}
#else
// A device has nothing to replace: the sorted lines go to it.
TEST_F(OutputNameTest, ADeviceIsWrittenAsItIs) {
  write_file("in.csv", descending(5));
  for (const char* options : {"/k(1:6) ", "/k(1:6) /M1 ", "/k(1:6) /A "}) {
    SCOPED_TRACE(options);
    const Result r = run(std::string(options) + "in.csv NUL");
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  }
}
#endif

}  // namespace
}  // namespace sorttest
