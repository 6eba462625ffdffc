// One tick of the poll timer: ask the logbook window for the entry being
// typed and for its record count, then show the count. The replies come back
// as messages to the main window while each request waits, so by the time a
// send returns the receiving procedure has stored its reply.
#pragma once
#include <cstdint>

#include "core/link_seams.h"
#include "core/link_state.h"

namespace hostlink {

// request_tag is set for the time each request waits and cleared when the
// send returns, so only a reply to a waiting request is stored. A request the
// logbook does not take in time ends the poll: nothing more is asked of a
// hung logbook until the next tick.
void Poll(LinkState& link, LogbookWindow& logbook, LinkScreen& screen, std::uintptr_t own_window);

}  // namespace hostlink
