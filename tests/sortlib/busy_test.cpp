// Windows: while a sort writes work files and merges, it hands the caller's
// window messages to their windows; a window procedure that calls the engine
// then is turned away with 7000, and the running sort goes on unharmed.
#include <windows.h>

#include <string>

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

constexpr UINT kCallEngine = WM_APP + 1;
constexpr UINT kDeleteWorkFile = WM_APP + 2;

struct Seen {
  int calls = 0;
  int result = -1;
  std::string message;
  bool deleted = false;
} seen;

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kCallEngine) {
    char command[] = "/k(1:1) in.csv nested.csv";
    char message[kRankelMessageSize] = "untouched";
    ++seen.calls;
    seen.result = entry()(command, message);
    seen.message = message;
    return 0;
  }
  if (msg == kDeleteWorkFile) {
    // Work file 000 can be deleted once it is written and closed; until
    // then ask again with the next record.
    seen.deleted = DeleteFileA("_rankelwk.000") != 0;
    if (!seen.deleted) PostMessageA(hwnd, kDeleteWorkFile, 0, 0);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

class BusyTest : public SortTest {
 protected:
  void SetUp() override {
    SortTest::SetUp();
    seen = Seen{};
    WNDCLASSA wc = {};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RankelBusyTest";
    RegisterClassA(&wc);
    hwnd_ = CreateWindowA("RankelBusyTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hwnd_, nullptr);
    std::string input;
    for (int i = 0; i < 50; ++i) input += std::to_string(200 - i) + "\r\n";
    write_file("in.csv", input);
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    SortTest::TearDown();
  }
  HWND hwnd_ = nullptr;
};

TEST_F(BusyTest, NestedCallDuringTheSortGets7000) {
  ASSERT_TRUE(PostMessageA(hwnd_, kCallEngine, 0, 0));
  const Result r = run("/k(1:3) /M1 /X1 in.csv out.csv");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.message, "  ソート終了 ");
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.result, 7000);
  EXPECT_EQ(seen.message, "  ソート実行中です ");
  const std::vector<std::string> lines = split_lines(read_file("out.csv"));
  ASSERT_EQ(lines.size(), 50u);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_LT(lines[i - 1], lines[i]);
  EXPECT_FALSE(file_exists("nested.csv"));
  // Once the sort is done the same call goes through.
  ASSERT_TRUE(PostMessageA(hwnd_, kCallEngine, 0, 0));
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(seen.result, 0);
}

TEST_F(BusyTest, NoMessageIsDispatchedUnderG) {
  ASSERT_TRUE(PostMessageA(hwnd_, kCallEngine, 0, 0));
  EXPECT_EQ(run("/k(1:3) /M1 /G in.csv out.csv").code, 0);
  EXPECT_EQ(seen.calls, 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST_F(BusyTest, SingleRunDispatchesNothing) {
  ASSERT_TRUE(PostMessageA(hwnd_, kCallEngine, 0, 0));
  EXPECT_EQ(run("/k(1:3) in.csv out.csv").code, 0);
  EXPECT_EQ(seen.calls, 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST_F(BusyTest, AWorkFileGoneBeforeTheMergeGives2055) {
  ASSERT_TRUE(PostMessageA(hwnd_, kDeleteWorkFile, 0, 0));
  const Result r = run("/k(1:3) /M1 in.csv out.csv");
  EXPECT_TRUE(seen.deleted);
  EXPECT_EQ(r.code, 2055);
  EXPECT_EQ(r.message, "入力ファイルをオープンできません_rankelwk.000");
}

}  // namespace
}  // namespace sorttest
