#include "core/host_poll.h"

#include <initializer_list>
#include <utility>

#include "core/host_reply.h"

namespace hostlink {

void Poll(SessionState& s, const PollIo& io) {
  s.host_window = io.find_host_window ? io.find_host_window() : 0;
  s.own_window = io.own_window;
  // The tag tells the receiving procedure where the reply to this send belongs.
  for (auto [tag, request] : {std::pair{kEntryTag, kEntryRequest}, std::pair{kCountTag, kCountRequest}}) {
    s.request_tag = tag;
    if (io.send) io.send(s.host_window, s.own_window, request);
  }
  if (io.show_record_count) io.show_record_count(RecordCountText(s));
}

}  // namespace hostlink
