// Runs, work files and the merge.
#include <functional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#endif

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

// The output of the jobs that MergeTest::run_to_final_step() runs.
constexpr char kOutput[] = "out.csv";
// The name the final merge step writes under. In Windows a new file beside
// the output, which takes the output's place at the end; natively the
// output is a FIFO, which is written as it is.
#if defined(_WIN32)
constexpr char kBeingWritten[] = "out.csv.$rk";
#else
constexpr char kBeingWritten[] = "out.csv";
#endif

class MergeTest : public SortTest {
 protected:
  // Lines "NNNNN" counting down from n - 1, with CR LF.
  static std::string countdown(int n, int width = 5) {
    std::string text;
    for (int i = n - 1; i >= 0; --i) {
      std::string num = std::to_string(i);
      text += std::string(static_cast<size_t>(width) - num.size(), '0') + num + "\r\n";
    }
    return text;
  }
  static std::string countup(int n, int width = 5) {
    std::string text;
    for (int i = 0; i < n; ++i) {
      std::string num = std::to_string(i);
      text += std::string(static_cast<size_t>(width) - num.size(), '0') + num + "\r\n";
    }
    return text;
  }
  // The work files first..last, the input and `output`, as files() lists them.
  static std::vector<std::string> work_files(int first, int last, const std::string& output) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "_rankelwk.%03d", i);
      names.push_back(name);
    }
    names.push_back("in.csv");
    names.push_back(output);
    return names;
  }
  // Runs `command`, whose output is kOutput (not there before), and calls
  // `look` when the final merge step has opened its output and is about to
  // read its work files. What the output got is put in `output`.
  Result run_to_final_step(const std::string& command, const std::function<void()>& look, std::string* output = nullptr);
  // Without the last line end, so that /M1 gives exactly n runs.
  static std::string runs_of_one(int n) {
    const std::string text = countdown(n);
    return text.substr(0, text.size() - 2);
  }
};

#if defined(_WIN32)
// The engine hands the caller's pending window messages to their windows,
// one with every line it writes to a work file or merges. A message to a
// window of the test asks again with each line until the output's new file
// is there: the final merge step makes it after the work files it reads are
// all made, and removes them only after its last line.
constexpr UINT kLook = WM_APP + 1;
const std::function<void()>* look_at_final_step = nullptr;

LRESULT CALLBACK look_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != kLook) return DefWindowProcA(hwnd, msg, wp, lp);
  if (look_at_final_step == nullptr) return 0;
  if (GetFileAttributesA(kBeingWritten) == INVALID_FILE_ATTRIBUTES) {
    PostMessageA(hwnd, kLook, 0, 0);
    return 0;
  }
  const std::function<void()>* look = look_at_final_step;
  look_at_final_step = nullptr;
  (*look)();
  return 0;
}

Result MergeTest::run_to_final_step(const std::string& command, const std::function<void()>& look, std::string* output) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = look_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "RankelMergeTest";
  RegisterClassA(&wc);  // fails harmlessly when a case before registered it
  const HWND hwnd = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  EXPECT_NE(hwnd, nullptr);
  look_at_final_step = &look;
  PostMessageA(hwnd, kLook, 0, 0);
  const Result result = run(command);
  if (look_at_final_step != nullptr) ADD_FAILURE() << "the job never reached its final merge step: " << command;
  look_at_final_step = nullptr;
  MSG msg;
  while (PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE)) {
  }
  DestroyWindow(hwnd);
  if (output != nullptr) *output = read_file(kOutput);
  std::filesystem::remove(kOutput);
  return result;
}
#else
// Natively nothing is dispatched during a sort, so the output is a FIFO:
// the final merge step cannot open it before a reader does, and opens it
// after the work files it reads are all made.
Result MergeTest::run_to_final_step(const std::string& command, const std::function<void()>& look, std::string* output) {
  EXPECT_EQ(mkfifo(kOutput, 0600), 0);
  Result result;
  std::atomic<long> task{0};
  std::atomic<bool> done{false};
  std::thread engine([&] {
    task = syscall(SYS_gettid);
    result = run(command);
    done = true;
  });
  while (task == 0) std::this_thread::yield();
  // The kernel names where a thread sleeps; opening a FIFO for writing
  // sleeps there until a reader comes.
  const std::string sleeping_in = "/proc/self/task/" + std::to_string(task.load()) + "/wchan";
  bool waited = false;
  for (int tries = 0; tries < 60000 && !done && !waited; ++tries) {
    waited = read_file(sleeping_in) == "wait_for_partner";
    if (!waited) usleep(1000);
  }
  if (waited) {
    look();
    const std::string text = read_file(kOutput);  // lets the engine go on
    if (output != nullptr) *output = text;
  } else {
    ADD_FAILURE() << "the job never opened its output: " << command;
  }
  engine.join();
  std::filesystem::remove(kOutput);
  return result;
}
#endif

TEST_F(MergeTest, ManyRunsMergeInTensAndLeaveNoWorkFile) {
  // /M1: every run holds one line; 25 runs take three merge steps.
  for (int n : {2, 11, 25}) {
    write_file("in.csv", countdown(n));
    const Result r = run("/k(1:5) /M1 in.csv out.csv");
    ASSERT_EQ(r.code, 0) << n;
    EXPECT_EQ(r.message, "  ソート終了 ");
    EXPECT_EQ(read_file("out.csv"), countup(n));
    EXPECT_EQ(files(), (std::vector<std::string>{"in.csv", "out.csv"})) << n;
  }
}

// The merge queue, the runs and where work files lie, seen when the final
// merge step has opened its output: every work file that step reads is
// still on the disk.
TEST_F(MergeTest, MergeQueueShowsInTheFilesTheFinalStepReads) {
  // 11 runs: 000-009 go into 011, then 010 and 011 make the output.
  write_file("in.csv", runs_of_one(11));
  std::string output;
  Result r = run_to_final_step("/k(1:5) /M1 in.csv out.csv", [&] {
    EXPECT_EQ(files(), work_files(10, 11, kBeingWritten));
    EXPECT_EQ(read_file("_rankelwk.011").size(), 10u * (5 + 5 + 2));  // key prefix, text, CR LF
  }, &output);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(output, countup(11));

  // 25 runs: 000-009 into 025, 010-019 into 026, then 020-026 remain.
  write_file("in.csv", runs_of_one(25));
  r = run_to_final_step("/k(1:5) /M1 in.csv out.csv", [&] { EXPECT_EQ(files(), work_files(20, 26, kBeingWritten)); });
  EXPECT_EQ(r.code, 0);
}

TEST_F(MergeTest, InputEndingWhereARunIsFullGivesAnEmptyLastRun) {
  write_file("in.csv", "c\r\nb\r\na\r\n");
  run_to_final_step("/k(1:1) /M1 in.csv out.csv", [&] {
    EXPECT_EQ(files(), work_files(0, 3, kBeingWritten));
    EXPECT_EQ(read_file("_rankelwk.000"), "cc\r\n");
    EXPECT_EQ(read_file("_rankelwk.003"), "");
  });
  // Without a line end after the last line the run it is in is the last.
  write_file("in.csv", "c\r\nb\r\na");
  run_to_final_step("/k(1:1) /M1 in.csv out.csv", [&] { EXPECT_EQ(files(), work_files(0, 2, kBeingWritten)); });
}

TEST_F(MergeTest, RunRecordLimit) {
  // With room for everything, a run still ends after 32,767 records.
  write_file("in.csv", countdown(40000));
  run_to_final_step("/k(1:5) /M1024 in.csv out.csv", [&] {
    EXPECT_EQ(split_lines(read_file("_rankelwk.000")).size(), 32767u);
    EXPECT_EQ(split_lines(read_file("_rankelwk.001")).size(), 40000u - 32767u);
  });
  // /X before /K lowers the limit: 1024 / 2 = 512 records, 511 per run.
  write_file("in.csv", countdown(600, 3));
  run_to_final_step("/X1 /k(1:1) in.csv out.csv",
                    [&] { EXPECT_EQ(split_lines(read_file("_rankelwk.000")).size(), 511u); });
  // After /K it only bounds the key area: 1024 bytes of 2-byte key records.
  run_to_final_step("/k(1:1) /X1 in.csv out.csv",
                    [&] { EXPECT_EQ(split_lines(read_file("_rankelwk.000")).size(), 512u); });
}

TEST_F(MergeTest, WorkFilePrefixIsUsedUnchanged) {
  std::filesystem::create_directory("tmp");
  write_file("in.csv", "b\r\na\r\n");
  run_to_final_step("/k(1:1) /M1 /Ttmp/w in.csv out.csv", [&] { EXPECT_TRUE(file_exists("tmp/w_rankelwk.000")); });
  run_to_final_step("/k(1:1) /M1 /Ttmp/ in.csv out.csv", [&] { EXPECT_TRUE(file_exists("tmp/_rankelwk.000")); });
  // TMP is the prefix when /T is not given.
  set_tmp("tmp/t");
  run_to_final_step("/k(1:1) /M1 in.csv out.csv", [&] { EXPECT_TRUE(file_exists("tmp/t_rankelwk.001")); });
  set_tmp("");
  // A work file that cannot be made, or whose name would be too long.
  Result r = run("/k(1:1) /M1 /Tnodir/ in.csv out.csv");
  EXPECT_EQ(r.code, 4201);
  EXPECT_EQ(r.message, "作業ファイルがオープンできません ");
  r = run("/k(1:1) /M1 /T" + std::string(250, 'p') + " in.csv out.csv");
  EXPECT_EQ(r.code, 4203);
  EXPECT_EQ(r.message, "作業ファイル名が長すぎます (max: 259)");
  // The same prefix is no trouble when no work file is needed.
  EXPECT_EQ(run("/k(1:1) /T" + std::string(250, 'p') + " in.csv out.csv").code, 0);
}

// A job that fails after it made work files removes them, whichever step
// failed: what they hold is still in the input.
TEST_F(MergeTest, FailedJobsLeaveNoWorkFile) {
  std::filesystem::create_directory("tmp");
  struct Case {
    const char* command;
    const char* input;
    int code;
  } cases[] = {
      // The final step cannot open the output, after one merge step.
      {"/k(1:1) /M1 in.csv nodir/out.csv", "k\r\nj\r\ni\r\nh\r\ng\r\nf\r\ne\r\nd\r\nc\r\nb\r\na", 2054},
      // A line of a later run fails its check.
      {"/k(1:2) /M1 in.csv out.csv", "bb\r\naa\r\nc\r\n", 2102},
      // The work files lie elsewhere.
      {"/k(1:2) /M1 /Ttmp/w in.csv out.csv", "bb\r\naa\r\nc\r\n", 2102},
      // Reading stops at an end mark in a later run.
      {"/k(1:1) /M1 in.csv out.csv", "b\r\na\r\n\x1A\r\nc\r\n", 2100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    write_file("in.csv", c.input);
    EXPECT_EQ(run(c.command).code, c.code);
    EXPECT_EQ(files(), (std::vector<std::string>{"in.csv", "tmp"}));
    EXPECT_TRUE(std::filesystem::is_empty("tmp"));
    EXPECT_EQ(read_file("in.csv"), c.input);
  }
}

TEST_F(MergeTest, SortsInPlaceAcrossRunsWithCountsAndFilters) {
  std::string input;
  for (int i = 0; i < 300; ++i) input += (i % 3 == 0 ? "X" : "Y") + std::to_string(1000 - i) + "\r\n";
  write_file("in.csv", input);
  Result r = run("/k(2:3) /i(1:1,Y) /M2 /X1 in.csv");
  ASSERT_EQ(r.code, 0);
  const std::vector<std::string> lines = split_lines(read_file("in.csv"));
  ASSERT_EQ(lines.size(), 200u);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_LT(lines[i - 1].substr(1), lines[i].substr(1));
  EXPECT_EQ(lines.front()[0], 'Y');
  EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  // At display level 2 the buffer keeps what the caller put there.
  write_file("in.csv", input);
  r = run("/k(2:3) /M2 /N2 in.csv out.csv", "caller");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.message, "caller");
  EXPECT_EQ(split_lines(read_file("out.csv")).size(), 300u);
}

TEST_F(MergeTest, KeysWithLineEndBytesTravelThroughWorkFiles) {
  // Under /E the bytes 8E and 92 become 0A and 1A: a line feed and an end
  // mark inside the key prefix of a work-file line.
  std::string input;
  const char bytes[] = {'\x8E', '\x92', 'A', 'a', '1', ' ', '\x8E', '\x92'};
  for (int i = 0; i < 64; ++i) input += std::string{bytes[i % 8], bytes[(i * 5) % 8], 'x'} + std::to_string(i % 10) + "\r\n";
  write_file("in.csv", input);
  ASSERT_EQ(run("/k(1:2) /E /F in.csv one.csv").code, 0);
  ASSERT_EQ(run("/k(1:2) /E /F /M1 in.csv many.csv").code, 0);
  EXPECT_EQ(read_file("many.csv"), read_file("one.csv"));
  EXPECT_EQ(split_lines(read_file("many.csv")).size(), 64u);
}

TEST_F(MergeTest, TooManyWorkFilesFailAndLeaveNone) {
#if defined(_WIN32)
  GTEST_SKIP() << "thousands of work files take too long under Wine; the native run covers this";
#endif
  // 1,001 runs would need a work file numbered 1000.
  write_file("in.csv", countdown(1001));
  Result r = run("/k(1:5) /M1 in.csv out.csv");
  EXPECT_EQ(r.code, 4202);
  EXPECT_EQ(r.message, "作業ファイルの数が多すぎます (max: 1000)");
  EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  // 950 runs fit, but their merge steps would run past 999.
  write_file("in.csv", countdown(950));
  EXPECT_EQ(run("/k(1:5) /M1 in.csv out.csv").code, 4202);
  EXPECT_EQ(files(), std::vector<std::string>{"in.csv"});
  // 900 runs and their 100 merge steps use 000-999.
  write_file("in.csv", countdown(900));
  EXPECT_EQ(run("/k(1:5) /M1 in.csv out.csv").code, 0);
  EXPECT_EQ(read_file("out.csv"), countup(900));
}

#if !defined(_WIN32)
TEST_F(MergeTest, FailedWritesAreReported) {
  write_file("in.csv", "b\r\na\r\n");
  Result r = run("/k(1:1) in.csv ../../../../../../dev/full");
  EXPECT_EQ(r.code, 3001);
  EXPECT_EQ(r.message, "ファイルへの書き込みに失敗しました");
  // The merge writes are checked too.
  EXPECT_EQ(run("/k(1:1) /M1 in.csv ../../../../../../dev/full").code, 3001);
}
#endif

}  // namespace
}  // namespace sorttest
