#include "app/host_link_win.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/host_binding.h"
#include "core/host_poll.h"
#include "core/host_reply.h"
#include "core/message_box.h"
#include "core/names.h"
#include "core/messages.h"

namespace hostlink {
namespace {

WindowLink& Link() {
  static WindowLink link;
  return link;
}

HostLink Watcher() {
  return HostLink{host::Library(), host::Work().record, Link().hooks};
}

void Refresh() {
  if (Link().refresh) Link().refresh();
}

HWND AsWindow(std::uintptr_t handle) { return reinterpret_cast<HWND>(handle); }

// Every message of the attached main window passes here first.
LRESULT CALLBACK ReceivingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SessionState& state = Session();
  auto saved = reinterpret_cast<WNDPROC>(state.saved_window_proc);
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    CopyData reply{copy ? copy->lpData : nullptr, copy ? copy->cbData : 0u};
    ReceiveMessage(state, Watcher(), &reply);
  } else {
    ReceiveMessage(state, Watcher(), nullptr);
  }
  Refresh();
  if (!saved) return DefWindowProcA(window, message, wparam, lparam);
  return CallWindowProcA(saved, window, message, wparam, lparam);
}

void SendRequest(std::uintptr_t host, std::uintptr_t own, std::uint32_t request) {
  if (!host) return;  // no logbook window: no reply, nothing changes
  COPYDATASTRUCT copy{request, 0, nullptr};
  SendMessageA(AsWindow(host), WM_COPYDATA, static_cast<WPARAM>(own), reinterpret_cast<LPARAM>(&copy));
}

void PollTick(SessionState& state, HWND main) {
  PollIo io;
  io.find_host_window = [] { return reinterpret_cast<std::uintptr_t>(FindHostWindow()); };
  io.own_window = reinterpret_cast<std::uintptr_t>(main);
  io.send = &SendRequest;
  io.show_record_count = Link().show_record_count;
  hostlink::Poll(state, io);
  Refresh();
}

void Attach(SessionState& state, HWND main) {
  if (!FindHostWindow()) return;
  SetTimer(main, kPollTimer, kPollInterval, nullptr);
  KillTimer(main, kAttachTimer);
  state.own_window = reinterpret_cast<std::uintptr_t>(main);
  if (state.saved_window_proc) return;  // attached once already: the procedure is ours
  LONG_PTR previous = SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReceivingProc));
  state.saved_window_proc = static_cast<std::uintptr_t>(previous);
}

}  // namespace

void SetWindowLink(WindowLink link) { Link() = std::move(link); }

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

void Detach(SessionState& state, HWND main) {
  KillTimer(main, kAttachTimer);
  KillTimer(main, kPollTimer);
  if (!state.saved_window_proc) return;
  SetWindowLongPtrA(main, GWLP_WNDPROC, static_cast<LONG_PTR>(state.saved_window_proc));
  state.saved_window_proc = 0;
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
