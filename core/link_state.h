// What the logbook link knows. Only the link writes it: the poll, the
// receiving procedure and the entry watcher. Everyone else is handed the
// entry it read, or a copy.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace hostlink {

// An entry of the logbook's form as the watcher read it (cur_call, cur_code,
// cur_freq, cur_band_mhz, cur_mode): trimmed, the band as the text of its
// integer MHz, the mode as its group's name when it has one.
struct Entry {
  std::string call;
  std::string code;
  std::string freq;
  std::string band_mhz;
  std::string mode;
};

// Whether two entries call for the same status lookup: the frequency within
// one MHz looks up nothing new.
inline bool SameLookup(const Entry& a, const Entry& b) {
  return a.call == b.call && a.code == b.code && a.band_mhz == b.band_mhz && a.mode == b.mode;
}

// A record count of the logbook's database; none when it is unknown (or,
// for stalled_count, when no append failed).
using Count = std::optional<std::int64_t>;

struct LinkState {
  // Window handles as plain numbers, 0 = none.
  std::uintptr_t host_window = 0;
  std::uintptr_t own_window = 0;
  std::string request_tag;  // the request waiting for its reply, "" when none
  std::string reply_all;
  std::string reply_rec;
  std::string last_entry;
  Count last_entry_count;  // the logbook's record count when last_entry was last seen
  Count record_count;      // the records the snapshot has accounted for
  // The logbook's count when an append to the snapshot failed: the catch-up
  // waits for the count to move on from it (none when none failed).
  Count stalled_count;
  Entry cur;   // the entry being typed
  Entry prev;  // the entry the last status lookup was made for (prev_call ...)
};

}  // namespace hostlink
