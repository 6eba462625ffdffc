// The share mode the library holds for its opens, and a record of the mode
// each open was made under, so a test can tell whether a caller set the mode
// before opening a log the running logbook holds. Opens share the files
// whatever the mode; only the record tells.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hamlog {

struct OpenUnder {
  std::string path;
  int32_t share_mode;
};

// The mode SetDbsShare set last; 0 until it is called.
void set_share_mode(int32_t mode);
int32_t share_mode();

// Notes an open of `path` under the current mode. The record keeps the
// latest opens only (kOpensKept).
void note_open(const char* path);
inline constexpr std::size_t kOpensKept = 64;

// The opens noted since the last call, oldest first; the record and the
// mode start afresh (mode 0).
std::vector<OpenUnder> take_opens();

}  // namespace hamlog
