/*
 * Drives another program's windows from a test: it finds top-level windows and dialog controls,
 * reads and sets their text, clicks buttons, answers file-open dialogs and reads the text colour a
 * control shows. Controls are found by dialog ID among all descendants, not only direct children.
 * Every wait polls a condition every 50 ms until it holds or the time runs out. Process starts a
 * child program and terminates it on destruction if it is still running.
 */
#include "tools/drive/window_drive.h"

#include <algorithm>
#include <map>
#include <vector>

#include "text/path.h"

namespace drive {
namespace {

// Carries the search through LPARAM into MatchChild; found stays null when nothing matches.
struct ChildSearch {
  int id;
  const char* window_class;  // null: any
  HWND found;
};

// Returning FALSE stops the enumeration at the first match. The class is compared ignoring case,
// and a window whose class name cannot be read is passed over.
BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  if (GetDlgCtrlID(window) != search->id) return TRUE;
  char name[64] = "";
  if (search->window_class && (!GetClassNameA(window, name, sizeof name) ||
                               lstrcmpiA(name, search->window_class) != 0))
    return TRUE;
  search->found = window;
  return FALSE;
}

// The first descendant with this ID and class.
HWND ChildOfClass(HWND window, int id, const char* window_class) {
  // A null window is never enumerated, so the result is null.
  ChildSearch search{id, window_class, nullptr};
  if (window) EnumChildWindows(window, &MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

// Checks `done` every 50 ms and once more after the last sleep, so a condition met during that
// sleep still counts. With ms = 120, checks run at about 0, 50, 100 and 150 ms; with ms <= 0 there
// is a single check.
bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

HWND FindTop(const char* window_class, const char* caption) {
  HWND window = FindWindowA(window_class, caption);
  // A hidden window with that class and caption counts as not found.
  return window && IsWindowVisible(window) ? window : nullptr;
}

HWND WaitForTop(const char* window_class, const char* caption, int ms) {
  HWND window = nullptr;
  // The lambda stores each lookup, so the window found on the last check is returned, or null
  // after the timeout.
  WaitFor([&] { return (window = FindTop(window_class, caption)) != nullptr; }, ms);
  return window;
}

// Visible top-level windows only. A null class matches any class, and a given one must match
// exactly, case included, unlike ChildOfClass. rfind(start, 0) == 0 tests that the caption begins
// with caption_start.
HWND FindTopStartingWith(const char* window_class, const std::string& caption_start) {
  struct Search {
    const char* window_class;
    const std::string& start;
    HWND found = nullptr;
  } search{window_class, caption_start};
  EnumWindows(
      [](HWND window, LPARAM searching) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(searching);
        char class_name[256] = "";
        GetClassNameA(window, class_name, sizeof class_name);
        if (!IsWindowVisible(window) || (s.window_class && std::string(class_name) != s.window_class) ||
            Text(window).rfind(s.start, 0) != 0)
          return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Child(HWND window, int id) { return ChildOfClass(window, id, nullptr); }

std::string Text(HWND window) {
  if (!window) return {};
  // Asks for the length first and adds one byte for the terminator; the text then ends at its
  // first NUL.
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::string ChildText(HWND window, int id) { return Text(Child(window, id)); }

bool SetChildText(HWND window, int id, const std::string& text) {
  HWND child = Child(window, id);
  // True only when the control exists and WM_SETTEXT reports success.
  return child && SendMessageA(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool Click(HWND window, int id) {
  HWND child = Child(window, id);
  if (!child) return false;
  // Sent, not posted: the click is handled before Click returns. The result says only that the
  // control was found.
  SendMessageA(child, BM_CLICK, 0, 0);
  return true;
}

bool Command(HWND window, int id) {
  // Posted with notification code 0, as a menu command is, so this returns without waiting for the
  // window to act on it.
  return window && PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool IsEnabled(HWND window, int id) {
  HWND child = Child(window, id);
  return child && IsWindowEnabled(child);
}

namespace {

// The pixels of `area` (screen coordinates) as the screen shows them.
std::vector<COLORREF> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  // The bitmap is selected back out before GetDIBits reads it.
  HGDIOBJ before = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, before);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for rows from the top, so pixel 0 is the top-left corner.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> bgrx(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), bgrx.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::vector<COLORREF> pixels;
  pixels.reserve(bgrx.size());
  // Each DWORD holds blue in its low byte and red in bits 16-23; RGB puts them in COLORREF order.
  // For example, 0x00FF0000 becomes RGB(255, 0, 0).
  for (DWORD p : bgrx) pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  return pixels;
}

bool IsCheckBox(HWND control) {
  char name[16] = "";
  if (!GetClassNameA(control, name, sizeof name) || lstrcmpiA(name, "Button") != 0) return false;
  const LONG_PTR kind = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
  // Only the four check-box styles count; push and radio buttons do not.
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

}  // namespace

COLORREF ShownTextColour(HWND window, int id) {
  HWND control = Child(window, id);
  if (!control) return CLR_INVALID;
  // Repaints the control at once so the pixels show its current state; whatever covers it on
  // screen is sampled too.
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT area{};
  GetWindowRect(control, &area);
  // For a check box, the box and its edge are left out, so only the label area is counted.
  if (IsCheckBox(control)) area.left += GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
  std::map<COLORREF, int> counts;
  for (COLORREF pixel : ScreenPixels(area)) ++counts[pixel];
  std::vector<std::pair<int, COLORREF>> by_count;
  for (auto [colour, count] : counts) by_count.push_back({count, colour});
  // Sorts by count from most to least; ties go to the larger colour value. The most common colour
  // is taken as the background, the second as the text. Fewer than two colours give CLR_INVALID.
  std::sort(by_count.rbegin(), by_count.rend());
  return by_count.size() < 2 ? CLR_INVALID : by_count[1].second;
}

bool AnswerOpenDialog(const char* caption, const std::string& path, int ms) {
  HWND dialog = WaitForTop("#32770", caption, ms);
  if (!dialog) return false;
  // The file-name box: an edit (edt1) in the old dialog; in the Explorer-style
  // one an edit inside the combo box cmb13, which Wine wraps in a ComboBoxEx;
  // the edit carries cmb13's ID there.
  constexpr int kFileNameEdit = 0x480, kFileNameCombo = 0x47C;
  HWND name = ChildOfClass(dialog, kFileNameCombo, "Edit");
  // Tries the edit that carries the combo's ID, then any edit inside the combo, then the old
  // dialog's edit, so each dialog layout is covered.
  if (!name) name = FindWindowExA(Child(dialog, kFileNameCombo), nullptr, "Edit", nullptr);
  if (!name) name = Child(dialog, kFileNameEdit);
  if (!name) return false;
  SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  // Posted with the OK button's handle as if it had been clicked, so the dialog can run its own
  // handling before the wait below checks for its closing.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(Child(dialog, IDOK)));
  // True once the dialog is destroyed or hidden within `ms`.
  return WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, ms);
}

std::string ProgramFolder() {
  char path[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  // Only the n bytes the call wrote are used; the result keeps its trailing separator.
  return sjis::FolderWithSeparator(std::string_view(path, n));
}

Process::~Process() {
  if (!info_.hProcess) return;
  // A process that is still running is ended with exit code 1 before both handles are closed;
  // without a started process nothing happens.
  if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool Process::Start(std::string command, const std::string& folder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // `command` is taken by value because CreateProcessA may write into its command-line buffer. An
  // empty folder leaves the child in this process's current directory, and no handles are
  // inherited.
  return CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info_);
}

// True only when the process has ended within `ms` milliseconds.
bool Process::Ended(DWORD ms) { return info_.hProcess && WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0; }

DWORD Process::ExitCode() {
  // STILL_ACTIVE both when no process was started and while it is still running.
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

}  // namespace drive
