// The logbook window's side of the link as plain data: the two requests the
// poll sends, how a reply is cleaned and where it is stored, the record count
// a count reply carries, and the path of the logbook program itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/session_state.h"

namespace hostlink {

// dwData of the two requests (cbData 0, lpData null): the request number in
// the low word, the logbook's request family 0x13 in the high word.
inline constexpr std::uint32_t kEntryRequest = 0x00130000u | 115u;  // 0x00130073
inline constexpr std::uint32_t kCountRequest = 0x00130000u | 116u;  // 0x00130074

// request_tag while each request is in flight.
inline constexpr const char* kEntryTag = "ALL";
inline constexpr const char* kCountTag = "REC";

// No reply of the logbook is longer: 17 lines of at most one library text
// (256 bytes) each, with their line ends.
inline constexpr std::size_t kMaxReplyBytes = 17 * (256 + 2);

// Reply bytes as text: every NUL removed, blanks trimmed at both ends.
std::string CleanReply(const void* bytes, std::size_t size);

// Stores a cleaned reply by request_tag: "ALL" into reply_all, "REC" into
// reply_rec; any other tag stores nothing. Says whether it stored.
bool StoreReply(SessionState& session, std::string text);

// A count text with every "Count=" removed: the record count in digits.
std::string WithoutCountPrefix(std::string_view text);

// A record count as a count reply carries it: decimal digits only.
bool IsRecordCount(std::string_view text);

// What the poll shows as the logbook's record count.
std::string RecordCountText(const SessionState& session);

// The logbook program beside its database: every ".hdb" (case-sensitive) of
// the database path replaced by "w.exe".
std::string HostProgramPath(std::string_view hdb_path);

}  // namespace hostlink
