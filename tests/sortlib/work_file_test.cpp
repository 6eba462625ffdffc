// Work files share their folder with everything else in it: other jobs'
// work files, what a stopped job left, files and folders of any name. A job
// makes each of its own new, under a name nothing else has, and removes only
// what it made.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

class WorkFileTest : public SortTest {};

// Lines "<letter>NNNNN" counting down from n - 1 (or up), with CR LF.
std::string lines(char letter, int n, bool up) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    const int i = up ? k : n - 1 - k;
    char line[16];
    std::snprintf(line, sizeof line, "%c%05d\r\n", letter, i);
    text += line;
  }
  return text;
}

// What lies under a work file's name before the job starts, and must be
// there, as it was, when the job is done.
struct Foreign {
  const char* name;
  enum { kFile, kFolder, kDanglingLink } kind;
};

TEST_F(WorkFileTest, NamesTakenByOtherFilesAreLeftAloneAndOthersUsed) {
  // /M1 and 11 lines: runs 000-010, a merge step into 011, then the output.
  std::vector<Foreign> taken = {
      {"_rankelwk.000", Foreign::kFile},    // the first run's name
      {"_rankelwk.004", Foreign::kFolder},
      {"_rankelwk.011", Foreign::kFile},    // the first merge step's target
      {"_rankelwk.010", Foreign::kFile},    // read by the final step
  };
#if !defined(_WIN32)
  taken.push_back({"_rankelwk.007", Foreign::kDanglingLink});
#endif
  // The seventh line is too short for the key: that job fails after it
  // made runs 000-005, and removes what it made.
  const std::string broken = lines('a', 6, false) + "a\r\n" + lines('a', 4, false);
  struct Case {
    const char* command;
    std::string input;
    int code;
    const char* sorted;  // the file that holds the sorted lines, or nullptr
  } cases[] = {
      {"/k(1:6) /M1 in.csv out.csv", lines('a', 11, false), 0, "out.csv"},
      {"/k(1:6) /M1 in.csv", lines('a', 11, false), 0, "in.csv"},
      {"/k(1:6) /M1 in.csv out.csv", broken, 2102, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + std::string(" ") + std::to_string(c.code));
    for (const std::string& name : files()) std::filesystem::remove_all(dir_ / name);
    for (const Foreign& f : taken) {
      if (f.kind == Foreign::kFile) write_file(f.name, std::string("not the job's ") + f.name);
      if (f.kind == Foreign::kFolder) std::filesystem::create_directory(f.name);
      if (f.kind == Foreign::kDanglingLink) std::filesystem::create_symlink("nowhere", f.name);
    }
    write_file("in.csv", c.input);
    std::vector<std::string> expected_files = files();
    if (c.sorted != nullptr && !file_exists(c.sorted)) expected_files.push_back(c.sorted);
    std::sort(expected_files.begin(), expected_files.end());
    const Result r = run(c.command);
    EXPECT_EQ(r.code, c.code) << r.message;
    if (c.sorted != nullptr) {
      EXPECT_EQ(read_file(c.sorted), lines('a', 11, true));
    }
    EXPECT_EQ(files(), expected_files);
    for (const Foreign& f : taken) {
      if (f.kind == Foreign::kFile) {
        EXPECT_EQ(read_file(f.name), std::string("not the job's ") + f.name);
      }
      if (f.kind == Foreign::kFolder) {
        EXPECT_TRUE(std::filesystem::is_empty(f.name)) << f.name;
      }
      if (f.kind == Foreign::kDanglingLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(f.name)) << f.name;
      }
    }
  }
}

// Another job, in another process, sorting `input` in `folder` into
// `output` there, with its work files there too.
class OtherJob {
 public:
  OtherJob(const std::filesystem::path& folder, const std::string& options, const std::string& input,
           const std::string& output);
  // Whether it ended with result 0.
  bool succeeded();

 private:
#if defined(_WIN32)
  PROCESS_INFORMATION process_ = {};
#else
  pid_t child_ = -1;
#endif
};

#if defined(_WIN32)
// The rankel tool beside the test runs the engine in a process of its own,
// in another current folder: a process's current folder cannot be removed
// while it runs, and under Wine not for a while after.
OtherJob::OtherJob(const std::filesystem::path& folder, const std::string& options, const std::string& input,
                   const std::string& output) {
  char exe[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string tool(exe, n);
  tool = tool.substr(0, tool.find_last_of("\\/") + 1) + "rankel.exe";
  const std::string in = folder.string() + "\\";
  std::string line = "\"" + tool + "\" " + options + " /T" + in + " " + in + input + " " + in + output;
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  const std::string elsewhere = folder.parent_path().string();
  const BOOL started = CreateProcessA(tool.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                      elsewhere.c_str(), &si, &process_);
  EXPECT_TRUE(started) << tool;
}

bool OtherJob::succeeded() {
  if (process_.hProcess == nullptr) return false;
  WaitForSingleObject(process_.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process_.hProcess, &code);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = {};
  return code == 0;
}
#else
// A child of the test runs the engine in the same folder, work files there.
OtherJob::OtherJob(const std::filesystem::path&, const std::string& options, const std::string& input,
                   const std::string& output) {
  child_ = fork();
  if (child_ == 0) _exit(run(options + " " + input + " " + output).code == 0 ? 0 : 1);
  EXPECT_GT(child_, 0);
}

bool OtherJob::succeeded() {
  int status = 0;
  if (child_ <= 0 || waitpid(child_, &status, 0) != child_) return false;
  child_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// Two jobs at once with one work-file prefix: each sorts its own input into
// its own output, and neither leaves a work file behind.
TEST_F(WorkFileTest, TwoJobsSharingTheWorkFilePrefixKeepToTheirOwnFiles) {
  // /M1: a work file for every line, so that both jobs make and merge work
  // files while the other does.
  const int theirs = 600, ours = 300;
  write_file("b.csv", lines('b', theirs, false));
  write_file("a.csv", lines('a', ours, false));
  OtherJob other(dir_, "/k(1:6) /M1 /N2", "b.csv", "b_out.csv");
  // Ours starts once theirs has made its first work file.
  for (int waited = 0; waited < 30000 && !file_exists("_rankelwk.000") && !file_exists("b_out.csv"); ++waited) {
#if defined(_WIN32)
    Sleep(1);
#else
    usleep(1000);
#endif
  }
  EXPECT_FALSE(file_exists("b_out.csv")) << "the other job ended before ours began";
  const Result r = run("/k(1:6) /M1 a.csv a_out.csv");
  EXPECT_TRUE(other.succeeded());
  EXPECT_EQ(r.code, 0) << r.message;
  EXPECT_EQ(read_file("a_out.csv"), lines('a', ours, true));
  EXPECT_EQ(read_file("b_out.csv"), lines('b', theirs, true));
  EXPECT_EQ(files(), (std::vector<std::string>{"a.csv", "a_out.csv", "b.csv", "b_out.csv"}));
}

}  // namespace
}  // namespace sorttest
