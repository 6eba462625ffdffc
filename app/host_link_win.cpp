#include "app/host_link_win.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <utility>

#include "core/entry_watcher.h"
#include "core/host_poll.h"
#include "core/host_reply.h"
#include "core/message_box.h"
#include "core/names.h"
#include "core/messages.h"
#include "core/snapshot_copy.h"
#include "core/snapshot_guard.h"
#include "core/startup_logic.h"
#include "text/path.h"

namespace hostlink {
namespace {

HWND AsWindow(std::uintptr_t handle) { return reinterpret_cast<HWND>(handle); }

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

// A reply's wParam that names a window of a process other than the
// logbook's and Tovaro's own. The logbook may answer from any window of its
// own, with 0, or with the request's wParam (Tovaro's main window) echoed
// back; a number that names no window says nothing either way.
bool FromOtherProgram(WPARAM sender, std::uintptr_t logbook) {
  DWORD sender_process = 0, logbook_process = 0;
  if (!sender || !GetWindowThreadProcessId(reinterpret_cast<HWND>(sender), &sender_process)) return false;
  if (sender_process == GetCurrentProcessId()) return false;
  GetWindowThreadProcessId(AsWindow(logbook), &logbook_process);
  return sender_process != logbook_process;
}

// The snapshot made the log's copy afresh, the way the start-up makes it,
// when its name is the one the start-up gives it.
bool CopyLogToSnapshot(const std::string& hdb_path, const std::string& snapshot_hdb) {
  if (hdb_path.empty() || snapshot_hdb.empty()) return false;
  const std::string app_dir = sjis::FolderWithSeparator(snapshot_hdb);
  const core::SnapshotPlan plan = core::PlanSnapshot(app_dir, hdb_path);
  const core::FileSystem& files = core::PlatformFileSystem();
  if (plan.targets[0] != snapshot_hdb || !core::SnapshotWritable(files, snapshot_hdb, hdb_path)) return false;
  return core::CopySnapshot(files, app_dir, plan).empty();
}

}  // namespace

WindowLink::WindowLink(LinkState& state, LinkScreen& screen, std::function<host::LogbookSession(void)> session,
                       const std::string& hdb_path, const std::string& snapshot_hdb, const vocab::ModeGroups& modes)
    : state_(state),
      screen_(screen),
      session_(std::move(session)),
      hdb_path_(hdb_path),
      snapshot_hdb_(snapshot_hdb),
      modes_(modes) {}

void WindowLink::Restart() {
  link_.reset();
  state_ = LinkState{};
}

HostLink& WindowLink::Link() {
  if (!link_) {
    link_.emplace(HostLink{session_(), screen_, hdb_path_, snapshot_hdb_, modes_});
    link_->copy_log_to_snapshot = [this] { return CopyLogToSnapshot(hdb_path_, snapshot_hdb_); };
  }
  return *link_;
}

void WindowLink::Attach(HWND main) {
  if (!FindHostWindow()) return;
  SetTimer(main, kPollTimer, kPollInterval, nullptr);
  KillTimer(main, kAttachTimer);
  state_.own_window = reinterpret_cast<std::uintptr_t>(main);
  attached_ = main;
}

HWND FindHostWindow() { return FindWindowA(names::kHostWindowClass, nullptr); }

void CloseHostProgram(HWND host) {
  if (host) SendMessageA(host, WM_CLOSE, 0, 0);
}

void WindowLink::StartAttach(HWND main) { SetTimer(main, kAttachTimer, kAttachInterval, nullptr); }

bool WindowLink::OnLinkTimer(HWND main, UINT_PTR timer) {
  if (timer == kAttachTimer) {
    Attach(main);
    return true;
  }
  if (timer == kPollTimer) {
    LogbookWindowWin logbook;
    Poll(state_, logbook, screen_, reinterpret_cast<std::uintptr_t>(main));
    return true;
  }
  return false;
}

void WindowLink::PostCatchUp(HWND main) { PostMessageA(main, kCatchUpMessage, 0, 0); }

bool WindowLink::Receive(HWND main, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!main || main != attached_) return false;
  if (message == kCatchUpMessage) {
    CatchUp(state_, Link());
    return true;
  }
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    CopyData reply{copy ? copy->lpData : nullptr, copy ? copy->cbData : 0u,
                   FromOtherProgram(wparam, state_.host_window)};
    ReceiveMessage(state_, Link(), &reply);
  } else {
    ReceiveMessage(state_, Link(), nullptr);
  }
  return false;
}

void WindowLink::Detach(HWND main) {
  KillTimer(main, kAttachTimer);
  KillTimer(main, kPollTimer);
  if (attached_ == main) attached_ = nullptr;
}

void WindowLink::StartHostProgram(const std::string& hdb_path, HWND main) {
  if (FindHostWindow()) return;
  StartAttach(main);
  std::string program = HostProgramPath(hdb_path);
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

}  // namespace hostlink
