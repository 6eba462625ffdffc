// The logbook window as a following program sees it: a window of our own
// sends the entry and count requests and receives the replies while its send
// waits; the form is typed into with WM_SETTEXT and stored with BM_CLICK.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "substitute/database.h"
#include "substitute/hamlogw_ids.h"
#include "text/path.h"
#include "tests/support/test_files.h"

namespace {

// Starts the logbook program on a fresh two-record log, finds its window, and talks to it as a
// following program would. A request is a WM_COPYDATA message carrying the receiver's handle in
// wparam, and the logbook answers with its own WM_COPYDATA to receiver_proc. SendMessage blocks,
// but a thread waiting in it still handles messages sent to its own windows. So the reply lands in
// g_replies, a global because the window procedure has nowhere else to put it, before request
// returns. Typing uses WM_SETTEXT on the field edits and storing uses BM_CLICK; results are
// checked in the replies and the log file.
std::vector<std::string> g_replies;

LRESULT CALLBACK receiver_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    // The reply is copied by its byte count, so it needs no terminating NUL.
    g_replies.emplace_back(static_cast<const char*>(data->lpData), data->cbData);
    // Returning TRUE tells the sender the data was handled.
    return TRUE;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

HWND create_receiver() {
  WNDCLASSA cls{};
  cls.lpfnWndProc = receiver_proc;
  cls.hInstance = GetModuleHandleA(nullptr);
  cls.lpszClassName = "HamlogwTestReceiver";
  // In a second test the class is already registered, so this call fails. The failure is ignored
  // because creating the window still finds the existing class.
  RegisterClassA(&cls);
  // The window is never shown; it only needs a handle to receive replies.
  return CreateWindowExA(0, cls.lpszClassName, "receiver", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                         cls.hInstance, nullptr);
}

struct FindArgs {
  DWORD process;
  HWND found;
};

// The "TThwin" window of one process (other tests may run a logbook too).
HWND find_logbook_window(DWORD process) {
  FindArgs args{process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM lparam) -> BOOL {
        auto* a = reinterpret_cast<FindArgs*>(lparam);
        char cls[64] = {};
        DWORD pid = 0;
        GetClassNameA(window, cls, sizeof cls);
        GetWindowThreadProcessId(window, &pid);
        // Matching on both process id and class name skips logbook windows that belong to other
        // processes.
        if (pid == a->process && std::string(cls) == hamlogw::kWindowClass) a->found = window;
        // Returning FALSE once a window is found stops the enumeration.
        return a->found == nullptr;
      },
      reinterpret_cast<LPARAM>(&args));
  return args.found;
}

// Splits on CR LF. Text with no CR LF gives one element, and a trailing CR LF gives a final empty
// element.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

class LogbookWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    hamlog::LogWriter writer;
    std::string error;
    // The log gets two records with only the call field set, so the count starts at 2.
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    hamlog::Record r;
    for (const char* call : {"JA1AAA", "W1AW"}) {
      r.field[1] = call;
      ASSERT_TRUE(writer.add(r, &error));
    }
    ASSERT_TRUE(writer.finish(&error)) << error;

    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    // Hamlogw.exe is expected beside the test executable. Both paths are quoted so that blanks in
    // them survive.
    std::string command = "\"" + sjis::FolderWithSeparator(self) + "Hamlogw.exe\" \"" + log_ + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process_));
    // Polls every 50 ms, up to 600 times: about 30 seconds for the window to appear.
    for (int waited = 0; !(logbook_ = find_logbook_window(process_.dwProcessId)) && waited < 600; ++waited) Sleep(50);
    ASSERT_NE(logbook_, nullptr) << "no TThwin window came up";
    receiver_ = create_receiver();
    ASSERT_NE(receiver_, nullptr);
  }

  void TearDown() override {
    if (logbook_) {
      SendMessageA(logbook_, WM_CLOSE, 0, 0);
      // The process must exit within 20 seconds of WM_CLOSE.
      EXPECT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0) << "the logbook did not close";
    }
    if (process_.hProcess) {
      TerminateProcess(process_.hProcess, 1);  // only when it did not close
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    if (receiver_) DestroyWindow(receiver_);
  }

  // Sends a request and returns the one reply that arrived while it waited.
  std::string request(unsigned long kind) {
    g_replies.clear();
    // The request carries only its kind, in dwData, with no data bytes.
    COPYDATASTRUCT data{kind, 0, nullptr};
    // wparam names the window the reply should go to.
    SendMessageA(logbook_, WM_COPYDATA, reinterpret_cast<WPARAM>(receiver_), reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(g_replies.size(), 1u) << "the reply must arrive while the request waits";
    return g_replies.empty() ? std::string() : g_replies.front();
  }

  void type(int field, const std::string& text) {
    SendMessageA(GetDlgItem(logbook_, hamlogw::kFieldEditBase + field), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text.c_str()));
  }

  void store() { SendMessageA(GetDlgItem(logbook_, hamlogw::kStoreButton), BM_CLICK, 0, 0); }

  // folder is declared before log_, so it is built first; log_'s initialiser depends on it.
  test::ScratchFolder folder;
  std::string log_ = folder.file("Hamlog.hdb");
  PROCESS_INFORMATION process_{};
  HWND logbook_ = nullptr, receiver_ = nullptr;
};

// Element 0 is unused, so kEntry[f] lines up with field f for fields 1 to 14.
const std::vector<std::string> kEntry = {"", "VK2ABC", "24/05/06", "10:20J", "599", "579", "14.025", "CW",
                                         "846A", "", "J  ", "ジョン", "シドニー表", "FB ソ", "100W"};

TEST_F(LogbookWindow, AnswersBothRequestsAndStoresWhatIsTyped) {
  EXPECT_EQ(request(hamlogw::kCountRequest), "Count=2");
  std::vector<std::string> blank = split_lines(request(hamlogw::kEntryRequest));
  ASSERT_EQ(blank.size(), 17u);
  for (int line = 1; line <= 14; ++line) EXPECT_EQ(blank[line], "") << line;

  for (int f = 1; f <= 14; ++f) type(f, kEntry[f]);
  std::vector<std::string> typed = split_lines(request(hamlogw::kEntryRequest));
  ASSERT_EQ(typed.size(), 17u);
  for (int line = 1; line <= 14; ++line) EXPECT_EQ(typed[line], kEntry[line]) << line;

  // Storing must add a record and clear the form, which the next two requests check.
  store();
  EXPECT_EQ(request(hamlogw::kCountRequest), "Count=3");
  std::vector<std::string> cleared = split_lines(request(hamlogw::kEntryRequest));
  ASSERT_EQ(cleared.size(), 17u);
  EXPECT_EQ(cleared[1], "") << "the form clears after storing";

  std::vector<hamlog::Record> records;
  hamlog::for_each_record(log_, [&](int32_t, const hamlog::Record& r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 3u);
  for (int f = 1; f <= 14; ++f) EXPECT_EQ(records[2].field[f], kEntry[f]) << f;
  // Field 16 was never typed, yet the stored record has "8" in it.
  EXPECT_EQ(records[2].field[16], "8");
}

TEST_F(LogbookWindow, AnEntryWithoutCallSignIsNotStored) {
  // Only field 6 is filled and the call field stays empty, so nothing may be stored.
  type(6, "7.010");
  store();
  EXPECT_EQ(request(hamlogw::kCountRequest), "Count=2");
  // The log file is checked as well as the count reply, so a record the window counted but never
  // wrote would be caught.
  EXPECT_EQ(hamlog::count_records(log_), 2);
}

}  // namespace
