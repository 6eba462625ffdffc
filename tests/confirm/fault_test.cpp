// The build under kills and full disks. Whatever stops it, once the program
// starts again the two status files are both those of the last finished
// build or both those of the stopped one, never one of each, and the next
// build succeeds. Native only: the tool is killed by signals and the small
// disk is a tmpfs in a private mount namespace.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>

#include "confirm/build.h"
#include "core/file_system.h"
#include "core/file_patterns.h"
#include "confirm/program_context.h"
#include "tests/confirm/support.h"
#include "tests/support/small_disk.h"

extern char** environ;

namespace confirm_test {
namespace {

std::string Bin(const std::string& tool) {
  const char* dir = std::getenv("TOVARO_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + tool;
}

// Starts a tool with its output dropped and TOVARO_CLI_STOP_AT set to
// `stop_at` (when not empty).
pid_t Start(const std::vector<std::string>& args, const std::string& stop_at = "") {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TOVARO_CLI_STOP_AT=", 0) != 0) env_text.push_back(*e);
  if (!stop_at.empty()) env_text.push_back("TOVARO_CLI_STOP_AT=" + stop_at);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Seconds on a steady clock (<chrono> does not build with the Shift-JIS
// execution character set).
double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Sleep(double seconds) {
  timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<double>(static_cast<time_t>(seconds))) * 1e9)};
  nanosleep(&t, nullptr);
}

bool Killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

struct Pair {
  std::string dx, ja;
  bool operator==(const Pair&) const = default;
};

Pair ReadPair(const std::string& folder) {
  return {ReadFile(folder + "DX_qsos.csv"), ReadFile(folder + "JA_qsos.csv")};
}
void WritePair(const std::string& folder, const Pair& pair) {
  WriteFile(folder + "DX_qsos.csv", pair.dx);
  WriteFile(folder + "JA_qsos.csv", pair.ja);
}

std::vector<std::string> Leftovers(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : core::PlatformFileSystem().ListFileNames(folder))
    for (const char* pattern :
         {"??_cfm_??.csv", "??_cfm_rankelwk.???", "??_qsos.csv.new", "qsos_pair.new"})
      if (core::NameMatches(name, pattern)) found.push_back(name);
  return found;
}

// A program folder with the shipped masters and two logs: the old one of
// 20,000 QSOs that made the status files before, the new one of 200,000
// QSOs whose build is stopped.
class Faults : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("faults");
    const std::string& d = folder_->path;
    for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"})
      WriteFile(d + master, ReadFile(Bin(master)));
    ASSERT_TRUE(Succeeded(Wait(Start({Bin("logtool"), "gen", d + "old.hdb", "--qsos", "20000", "--seed", "2"}))));
    ASSERT_TRUE(Succeeded(Wait(Start({Bin("logtool"), "gen", d + "new.hdb", "--qsos", "200000", "--seed", "1"}))));
    UseLog("old.hdb");
    ASSERT_TRUE(Succeeded(Wait(Start({Bin("tovaro-cli"), "build", d}))));
    old_ = new Pair(ReadPair(d));
    UseLog("new.hdb");
    const double started = Now();
    ASSERT_TRUE(Succeeded(Wait(Start({Bin("tovaro-cli"), "build", d}))));
    build_time_ = Now() - started;
    new_ = new Pair(ReadPair(d));
    ASSERT_NE(old_->dx, new_->dx);
    ASSERT_NE(old_->ja, new_->ja);
  }
  static void TearDownTestSuite() {
    delete old_;
    delete new_;
    delete folder_;
  }
  static void UseLog(const std::string& log) {
    WriteFile(folder_->path + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + folder_->path + log + "\r\n");
  }
  // The folder after the old build, about to build the new log.
  static void Reset() {
    WritePair(folder_->path, *old_);
    confirm::TidyProgramFolder(core::PlatformFileSystem(), folder_->path);
    UseLog("new.hdb");
  }
  // What the program does first when it starts again.
  static Pair Restart() {
    confirm::TidyProgramFolder(core::PlatformFileSystem(), folder_->path);
    return ReadPair(folder_->path);
  }
  // Builds `log` in the small disk's folder `d` (the mount point `d` less its
  // separator), which holds `before` and has `left` bytes free; the message
  // boxes shown land in `boxes`.
  static bool BuildOnFullDisk(const std::string& d, const std::string& log, const Pair& before, long left,
                              std::vector<std::string>& boxes) {
    for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"})
      WriteFile(d + master, ReadFile(folder_->path + master));
    WritePair(d, before);
    test::FillDisk(d.substr(0, d.size() - 1), left);
    core::Settings settings;
    core::SnapshotPaths paths;
    confirm::StatusTables tables;
    paths.app_dir = d;
    paths.hdb_read_path = folder_->path + log;
    confirm::ProgramResources program;
    confirm::BuildContext ctx = confirm::ProgramContext(settings, paths, tables, program);
    ctx.message_box = [&](const std::string& text) { boxes.push_back(text); };
    return confirm::RunBuildSteps(ctx);
  }

  static ScratchFolder* folder_;
  static Pair* old_;
  static Pair* new_;
  static double build_time_;  // seconds of one whole build of the new log
};

ScratchFolder* Faults::folder_ = nullptr;
Pair* Faults::old_ = nullptr;
Pair* Faults::new_ = nullptr;
double Faults::build_time_ = 0;

TEST_F(Faults, KilledAtEveryStepLeavesBothOldOrBothNew) {
  const std::string& d = folder_->path;
  struct Point {
    const char* name;
    bool gives_new;  // the pair was complete and vouched for when killed
  };
  for (const Point& p : {Point{"exported", false}, Point{"sorted#1", false}, Point{"reduced#1", false},
                         Point{"sorted#2", false}, Point{"reduced#2", false},
                         Point{"status-new-written", false}, Point{"status-marker-written", true},
                         Point{"status-between-renames", true}, Point{"status-renamed", true}}) {
    SCOPED_TRACE(p.name);
    Reset();
    ASSERT_TRUE(Killed(Wait(Start({Bin("tovaro-cli"), "build", d}, p.name))));
    if (std::string(p.name) == "status-between-renames") {
      // The kill really fell between the renames.
      EXPECT_EQ(ReadFile(d + "DX_qsos.csv"), new_->dx);
      EXPECT_EQ(ReadFile(d + "JA_qsos.csv"), old_->ja);
    }
    EXPECT_EQ(Restart(), p.gives_new ? *new_ : *old_);
    EXPECT_EQ(Leftovers(d), std::vector<std::string>{});
  }
}

// Kills at moments spread over a whole build, wherever they fall.
TEST_F(Faults, KilledAtAnyMomentLeavesBothOldOrBothNew) {
  const std::string& d = folder_->path;
  for (double share : {0.1, 0.35, 0.6, 0.9}) {
    SCOPED_TRACE(share);
    Reset();
    const pid_t build = Start({Bin("tovaro-cli"), "build", d});
    Sleep(build_time_ * share);
    kill(build, SIGKILL);
    Wait(build);
    const Pair after = Restart();
    EXPECT_TRUE(after == *old_ || after == *new_);
    EXPECT_EQ(Leftovers(d), std::vector<std::string>{});
  }
}

// The build after a kill needs no start in between: it finishes the pair and
// clears the work files itself, then builds.
TEST_F(Faults, NextBuildAfterAKillSucceeds) {
  const std::string& d = folder_->path;
  for (const char* point : {"sorted#1", "status-between-renames"}) {
    SCOPED_TRACE(point);
    Reset();
    ASSERT_TRUE(Killed(Wait(Start({Bin("tovaro-cli"), "build", d}, point))));
    EXPECT_TRUE(Succeeded(Wait(Start({Bin("tovaro-cli"), "build", d}))));
    EXPECT_EQ(ReadPair(d), *new_);
    EXPECT_EQ(Leftovers(d), std::vector<std::string>{});
  }
}

// A program folder on a disk that fills up at some step of the build: the
// build either finishes or says so and leaves the pair it found, with
// nothing of its own left on the disk. Here the small log is built over the
// status of the large one.
TEST_F(Faults, FullDiskFailsWithAMessageAndKeepsThePairItFound) {
  ScratchFolder disk("disk");
  const std::string& d = disk.path;
  const std::string folder = d.substr(0, d.size() - 1);
  const Pair& before = *new_;
  const Pair& after = *old_;
  int failed = 0, built = 0;
  for (long left : {0L, 8192L, 65536L, 200000L, 500000L, 900000L, 1400000L, 3000000L}) {
    SCOPED_TRACE(left);
    const int result = test::OnSmallDisk(folder, 4 << 20, [&] {
      std::vector<std::string> boxes;
      const bool ok = BuildOnFullDisk(d, "old.hdb", before, left, boxes);
      if (!Leftovers(d).empty()) return 10;
      if (ok) return boxes.empty() && ReadPair(d) == after ? 0 : 11;
      return boxes.size() == 1 && ReadPair(d) == before ? 1 : 12;
    });
    if (result == test::kNoSmallDisk) GTEST_SKIP() << "no mount namespace here";
    // 0 built, 1 refused cleanly; 10 leftovers, 11 built wrongly, 12 lost the pair.
    EXPECT_LE(result, 1);
    (result == 0 ? built : failed) += 1;
  }
  // The table reaches both outcomes, or it tests nothing.
  EXPECT_GT(failed, 0);
  EXPECT_GT(built, 0);
}

// With a small log the status pair is the largest thing the build writes,
// so the disk can fill while the JA status file is written, after the DX
// one: the build says so, keeps the pair it found and leaves no new file.
TEST_F(Faults, FullDiskAtTheJaStatusFileLeavesNoNewFile) {
  ASSERT_TRUE(Succeeded(Wait(Start({Bin("logtool"), "gen", folder_->path + "small.hdb", "--qsos", "50", "--seed", "3"}))));
  ScratchFolder disk("disk-ja");
  const std::string& d = disk.path;
  const std::string folder = d.substr(0, d.size() - 1);
  const Pair& before = *new_;
  int at_ja = 0;
  const long dx_size = static_cast<long>(before.dx.size()), ja_size = static_cast<long>(before.ja.size());
  for (long left = dx_size; left < dx_size + ja_size + 8192; left += 2048) {
    SCOPED_TRACE(left);
    const int result = test::OnSmallDisk(folder, 1 << 20, [&] {
      std::vector<std::string> boxes;
      const bool ok = BuildOnFullDisk(d, "small.hdb", before, left, boxes);
      if (!Leftovers(d).empty()) return 10;
      if (ok) return boxes.empty() ? 0 : 11;
      if (boxes.size() != 1 || !(ReadPair(d) == before)) return 12;
      return boxes[0] == d + "JA_qsos.csv を書き込めません" ? 2 : 1;
    });
    if (result == test::kNoSmallDisk) GTEST_SKIP() << "no mount namespace here";
    // 0 built, 1 refused cleanly, 2 refused cleanly at the JA status file;
    // 10 leftovers, 11 built with a message, 12 lost the pair.
    EXPECT_LE(result, 2);
    at_ja += result == 2;
  }
  EXPECT_GT(at_ja, 0) << "no step of the table filled the disk at the JA status file";
}

}  // namespace
}  // namespace confirm_test
