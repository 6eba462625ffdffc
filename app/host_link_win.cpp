#include "app/host_link_win.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <utility>

#include "core/entry_watcher.h"
#include "core/host_binding.h"
#include "core/host_poll.h"
#include "core/host_reply.h"
#include "core/message_box.h"
#include "core/names.h"
#include "core/messages.h"

namespace hostlink {
namespace {

HWND AsWindow(std::uintptr_t handle) { return reinterpret_cast<HWND>(handle); }

// Until the main window hands in its screen, the link shows nothing.
class NoScreen : public LinkScreen {
  void ShowEntry(std::string_view, std::string_view, std::string_view) override {}
  void ClearEntry() override {}
  void ResetGrids() override {}
  void ShowStatus(vocab::EntityKind) override {}
  void SpecialLookup(vocab::EntityKind) override {}
  void MarkWorked(vocab::EntityKind, const StoredCell&) override {}
  void ShowRecordCount(std::string_view) override {}
  void Refresh() override {}
  void PostCatchUp() override {}
};

// The requests go out as WM_COPYDATA with a time limit. SMTO_NORMAL lets the
// reply, itself a sent message, arrive while the request waits.
class LogbookWindowWin : public LogbookWindow {
 public:
  std::uintptr_t Find() override { return reinterpret_cast<std::uintptr_t>(FindHostWindow()); }
  bool Send(std::uintptr_t host, std::uintptr_t own, std::uint32_t request) override {
    if (!host) return false;  // no logbook window: no reply, nothing changes
    COPYDATASTRUCT copy{request, 0, nullptr};
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(AsWindow(host), WM_COPYDATA, static_cast<WPARAM>(own),
                               reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG | SMTO_NORMAL, kRequestTimeout,
                               &result) != 0;
  }
};

LinkScreen*& Screen() {
  static NoScreen none;
  static LinkScreen* screen = &none;
  return screen;
}

// The link over the main window's screen, made at its first use: the
// logbook's libraries are loaded only once the link talks to the logbook.
std::optional<HostLink>& LinkSlot() {
  static std::optional<HostLink> link;
  return link;
}

HostLink& Link(confirm::ProgramResources& program) {
  std::optional<HostLink>& link = LinkSlot();
  if (!link) link.emplace(HostLink{program.logbook.Session(), *Screen(), program.mode_groups});
  return *link;
}

// A reply's wParam that names a window of a process other than the
// logbook's. The logbook may answer from any window of its own, or with 0;
// a number that names no window says nothing either way.
bool FromOtherProgram(WPARAM sender, std::uintptr_t logbook) {
  DWORD sender_process = 0, logbook_process = 0;
  if (!sender || !GetWindowThreadProcessId(reinterpret_cast<HWND>(sender), &sender_process)) return false;
  GetWindowThreadProcessId(AsWindow(logbook), &logbook_process);
  return sender_process != logbook_process;
}

// The main window the link is attached to: its messages pass through the
// receiving procedure before the window handles them. Null while detached.
HWND& Attached() {
  static HWND attached = nullptr;
  return attached;
}

void PollTick(SessionState& state, HWND main) {
  LogbookWindowWin logbook;
  Poll(state, logbook, *Screen(), reinterpret_cast<std::uintptr_t>(main));
}

void Attach(SessionState& state, HWND main) {
  if (!FindHostWindow()) return;
  SetTimer(main, kPollTimer, kPollInterval, nullptr);
  KillTimer(main, kAttachTimer);
  state.own_window = reinterpret_cast<std::uintptr_t>(main);
  Attached() = main;
}

}  // namespace

void SetLinkScreen(LinkScreen& screen) {
  Screen() = &screen;
  LinkSlot().reset();
}

HWND FindHostWindow() { return FindWindowA(names::kHostWindowClass, nullptr); }

void StartAttach(HWND main) { SetTimer(main, kAttachTimer, kAttachInterval, nullptr); }

bool OnLinkTimer(SessionState& state, HWND main, UINT_PTR timer) {
  if (timer == kAttachTimer) {
    Attach(state, main);
    return true;
  }
  if (timer == kPollTimer) {
    PollTick(state, main);
    return true;
  }
  return false;
}

void PostCatchUp(HWND main) { PostMessageA(main, kCatchUpMessage, 0, 0); }

bool Receive(SessionState& state, confirm::ProgramResources& program, HWND main, UINT message, WPARAM wparam,
             LPARAM lparam) {
  if (!main || main != Attached()) return false;
  if (message == kCatchUpMessage) {
    CatchUp(state, Link(program));
    return true;
  }
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    CopyData reply{copy ? copy->lpData : nullptr, copy ? copy->cbData : 0u,
                   FromOtherProgram(wparam, state.host_window)};
    ReceiveMessage(state, Link(program), &reply);
  } else {
    ReceiveMessage(state, Link(program), nullptr);
  }
  return false;
}

void Detach(HWND main) {
  KillTimer(main, kAttachTimer);
  KillTimer(main, kPollTimer);
  if (Attached() == main) Attached() = nullptr;
}

void StartHostProgram(SessionState& state, HWND main) {
  if (FindHostWindow()) return;
  StartAttach(main);
  std::string program = HostProgramPath(state.hdb_path);
  std::string command = "\"" + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    core::ShowMessage(msg::Missing(program));
    return;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void CloseHostProgram(HWND host) {
  if (host) SendMessageA(host, WM_CLOSE, 0, 0);
}

}  // namespace hostlink
