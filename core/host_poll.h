// One tick of the poll timer: ask the logbook window for the entry being
// typed and for its record count, then show the count. The replies come back
// as messages to the main window while each request waits, so by the time a
// send returns the receiving procedure has stored its reply.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/session_state.h"

namespace hostlink {

struct PollIo {
  // The logbook's main window, 0 when none.
  std::function<std::uintptr_t()> find_host_window;
  // Tovaro's main window, where the replies go.
  std::uintptr_t own_window = 0;
  // Sends one request synchronously: WM_COPYDATA to `host` with wParam `own`
  // and dwData `request`, no data.
  std::function<void(std::uintptr_t host, std::uintptr_t own, std::uint32_t request)> send;
  // Label2: the record count of the log.
  std::function<void(std::string_view count)> show_record_count;
};

void Poll(SessionState& session, const PollIo& io);

}  // namespace hostlink
