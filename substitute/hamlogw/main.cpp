// Hamlogw.exe: the substitute logbook window. It keeps one log (the path on
// its command line, else Hamlog.hdb beside the program, created when
// missing), stores what is typed into its form and answers the entry and
// count requests of programs that follow it.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "substitute/database.h"
#include "substitute/hamlogw/entry_form.h"
#include "substitute/hamlogw/options.h"
#include "substitute/hamlogw_ids.h"
#include "text/path.h"

namespace {

// Set once in WinMain, before any window exists.
std::string g_log_path;
hamlogw::Options g_options;
HWND g_reply_window = nullptr;  // --reply-from=other: the window the replies name
// Set by a store and cleared by the next fake, so several stores before one count request still
// give a single fake.
bool g_fake_due = false;        // --fake-count: a store since the last fake

constexpr UINT_PTR kClearTimer = 1;
constexpr const char* kReplyWindowClass = "HamlogwReply";

std::string default_log_path() {
  char name[MAX_PATH] = {};
  // The folder of this program's own executable.
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  return sjis::FolderWithSeparator(name) + "Hamlog.hdb";
}

void show_count(HWND window) {
  // Read from the log on each call, so it follows appends by other programs too.
  SetDlgItemTextA(window, hamlogw::kCountLabel, ("Count=" + std::to_string(hamlog::count_records(g_log_path))).c_str());
}

// A DX entity code starts with 5 to 9.
const char* dx_flag(const std::string& code) {
  // E.g. "  6" trims to "6" and gives "8"; "" or "1" gives "0".
  std::string_view c = sjis::TrimBlanksAndTabs(code);
  return !c.empty() && c[0] >= '5' && c[0] <= '9' ? "8" : "0";
}

void store_entry(HWND window) {
  hamlog::Record entry = hamlogw::read_entry(window);
  // A blank call sign stores nothing and keeps the form as typed.
  if (sjis::TrimBlanksAndTabs(entry.field[1]).empty()) {
    MessageBeep(MB_ICONWARNING);
    return;
  }
  // Field 16 carries the DX flag derived from the code field.
  entry.field[16] = dx_flag(entry.field[hamlog::kCodeField]);
  std::string error;
  if (!hamlog::append_record(g_log_path, entry, &error)) {
    MessageBoxA(window, error.c_str(), "Hamlogw", MB_OK | MB_ICONERROR);
    return;
  }
  show_count(window);
  g_fake_due = g_options.fake_count;
  if (g_options.box_before_clear) MessageBoxA(window, "登録しました", "Hamlogw", MB_OK | MB_ICONINFORMATION);
  // With clear_late the timer clears the form later and focus is not moved.
  if (g_options.clear_late) {
    SetTimer(window, kClearTimer, hamlogw::kClearLateMs, nullptr);
    return;
  }
  hamlogw::clear_entry(window);
  SetFocus(GetDlgItem(window, hamlogw::kFieldEditBase + 1));
}

WPARAM reply_sender(HWND window, HWND requester) {
  switch (g_options.reply_from) {
    // The reply's wParam, as chosen by --reply-from; kWindow falls through to the main window.
    case hamlogw::ReplyFrom::kZero: return 0;
    case hamlogw::ReplyFrom::kOther: return reinterpret_cast<WPARAM>(g_reply_window);
    case hamlogw::ReplyFrom::kRequester: return reinterpret_cast<WPARAM>(requester);
    case hamlogw::ReplyFrom::kWindow: break;
  }
  return reinterpret_cast<WPARAM>(window);
}

// Answers a request with a WM_COPYDATA to the requesting window, sent while
// the request waits.
LRESULT answer(HWND window, HWND requester, const COPYDATASTRUCT* request) {
  std::string text;
  // line0 is empty unless long_line0 asks for kLongLine0Bytes letters.
  if (request->dwData == hamlogw::kEntryRequest)
    text = hamlogw::entry_reply(hamlogw::read_entry(window),
                                g_options.long_line0 ? std::string(hamlogw::kLongLine0Bytes, 'L') : "");
  else if (request->dwData == hamlogw::kCountRequest)
    text = "Count=" + std::to_string(hamlog::count_records(g_log_path)) + (g_options.count_crlf ? "\r\n" : "");
  else
    return FALSE;
  // The reply points into text, which stays alive while the synchronous SendMessageA lets the
  // requester read it.
  COPYDATASTRUCT reply{request->dwData, static_cast<DWORD>(text.size()), text.data()};
  SendMessageA(requester, WM_COPYDATA, reply_sender(window, requester), reinterpret_cast<LPARAM>(&reply));
  // The fake follows the real count and names no sender.
  if (request->dwData == hamlogw::kCountRequest && g_fake_due) {
    g_fake_due = false;
    std::string fake = hamlogw::kFakeCount;
    COPYDATASTRUCT copy{request->dwData, static_cast<DWORD>(fake.size()), fake.data()};
    SendMessageA(requester, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
  }
  // TRUE only for the two known requests; any other dwData returned FALSE above.
  return TRUE;
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == hamlogw::kStoreButton && HIWORD(wparam) == BN_CLICKED) store_entry(window);
      return 0;
    case WM_TIMER:
      if (wparam == kClearTimer) {
        // One tick only: the timer is killed before clearing.
        KillTimer(window, kClearTimer);
        hamlogw::clear_entry(window);
      }
      return 0;
    case WM_COPYDATA:
      // For WM_COPYDATA, wParam is the sending window, which gets the answer.
      return answer(window, reinterpret_cast<HWND>(wparam), reinterpret_cast<const COPYDATASTRUCT*>(lparam));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

HWND create_main_window(HINSTANCE instance, int show) {
  WNDCLASSA cls{};
  cls.lpfnWndProc = window_proc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // System colour brushes are given as the colour index plus one.
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpszClassName = hamlogw::kWindowClass;
  if (!RegisterClassA(&cls)) return nullptr;
  std::string caption = "Hamlogw - " + g_log_path;
  HWND window = CreateWindowExA(0, hamlogw::kWindowClass, caption.c_str(), WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, 470, 480, nullptr, nullptr, instance, nullptr);
  if (!window) return nullptr;
  // A negative height asks for a character height of 12 pixels.
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "ＭＳ ゴシック");
  int height = hamlogw::create_entry_form(window, font);
  // A 460-pixel client area as tall as the form, turned into the outer window size.
  RECT frame{0, 0, 460, height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  show_count(window);
  ShowWindow(window, show);
  SetFocus(GetDlgItem(window, hamlogw::kFieldEditBase + 1));
  return window;
}

}  // namespace

// A hidden window of a class of its own, in this process.
HWND create_reply_window(HINSTANCE instance) {
  WNDCLASSA cls{};
  // Only its handle is used, as the sender named in replies, so the default procedure suffices.
  cls.lpfnWndProc = DefWindowProcA;
  cls.hInstance = instance;
  cls.lpszClassName = kReplyWindowClass;
  RegisterClassA(&cls);
  return CreateWindowExA(0, kReplyWindowClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  g_options = hamlogw::parse_options(__argc, __argv);
  // A log path from the command line wins over the one beside the program.
  g_log_path = g_options.log_path.empty() ? default_log_path() : g_options.log_path;
  if (g_options.reply_from == hamlogw::ReplyFrom::kOther) g_reply_window = create_reply_window(instance);
  std::string error;
  // An existing file is used as it is; only a missing log is created.
  if (!hamlog::file_exists(g_log_path) && !hamlog::create_database(g_log_path, &error)) {
    MessageBoxA(nullptr, error.c_str(), "Hamlogw", MB_OK | MB_ICONERROR);
    return 1;
  }
  HWND window = create_main_window(instance, show);
  if (!window) return 1;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // IsDialogMessageA gives the form keyboard handling such as Tab between WS_TABSTOP controls.
    if (IsDialogMessageA(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
