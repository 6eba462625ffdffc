// Driving another program's windows from outside, as a person would: find a
// top-level window by class and caption, reach a control by its ID anywhere
// among the window's descendants, type into it, press it, choose a menu
// command by its ID (another process's menu cannot be walked under Wine),
// fill in the common file-open dialog, and start and end the program.
// Shared by the demo's drivers and the window tests.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace drive {

// Polls `done` every 50 ms for up to `ms`; the last answer counts.
bool WaitFor(const std::function<bool()>& done, int ms = 15000);

// A visible top-level window of this process tree's desktop; a null class or
// caption matches any.
HWND FindTop(const char* window_class, const char* caption);
HWND WaitForTop(const char* window_class, const char* caption, int ms = 15000);
// The same for a window whose caption starts with `caption_start` (the rest
// names what it shows).
HWND FindTopStartingWith(const char* window_class, const std::string& caption_start);

// A control among all descendants of `window` (panels and toolbars included).
HWND Child(HWND window, int id);
std::string Text(HWND window);
std::string ChildText(HWND window, int id);
bool SetChildText(HWND window, int id, const std::string& text);
bool Click(HWND window, int id);  // BM_CLICK, sent: returns once the click is handled
bool Command(HWND window, int id);  // WM_COMMAND posted, as a menu or toolbar choice
bool IsEnabled(HWND window, int id);
// The colour the text of a label or check box is drawn in, as the screen
// shows it once the control has painted: the commonest colour of the
// control's pixels after its background (a check box's box left out).
// CLR_INVALID when the control shows no text.
COLORREF ShownTextColour(HWND window, int id);

// Types `path` into the common file-open dialog with this caption and presses
// its OK button. False when the dialog does not appear.
bool AnswerOpenDialog(const char* caption, const std::string& path, int ms = 15000);

// The folder of the running program, with its trailing backslash.
std::string ProgramFolder();

// A started program, ended by force when still running at destruction.
class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // `process = {}` lets go of an ended program, so the object can start another.
  Process& operator=(Process&& other) noexcept {
    std::swap(info_, other.info_);
    return *this;
  }
  ~Process();
  // `command` is the whole command line; `folder` the working folder (empty: ours).
  bool Start(std::string command, const std::string& folder = "");
  bool Ended(DWORD ms);
  DWORD ExitCode();
  DWORD Id() const { return info_.dwProcessId; }

 private:
  PROCESS_INFORMATION info_{};
};

}  // namespace drive
