/*
 * Asks the logbook window for the typed entry and then for its record count, stopping at the first
 * request it refuses. It then shows the count.
 */
#include "core/host_poll.h"

#include <initializer_list>
#include <utility>

#include "core/host_reply.h"

namespace hostlink {

void Poll(LinkState& s, LogbookWindow& logbook, LinkScreen& screen, std::uintptr_t own_window) {
  s.host_window = logbook.Find();
  s.own_window = own_window;
  for (auto [tag, request] : {std::pair{kEntryTag, kEntryRequest}, std::pair{kCountTag, kCountRequest}}) {
    s.request_tag = tag;
    const bool taken = logbook.Send(s.host_window, s.own_window, request);
    s.request_tag.clear();
    if (!taken) break;
  }
  // The count shown is taken from the last count reply stored, which can be one from an earlier
  // tick.
  screen.ShowRecordCount(RecordCountText(s));
  screen.Refresh();
}

}  // namespace hostlink
