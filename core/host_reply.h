// The logbook window's side of the link as plain data: the two requests the
// poll sends, how a reply is cleaned and where it is stored, the record count
// a count reply carries, and the path of the logbook program itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/link_state.h"

namespace hostlink {

// dwData of the two requests (cbData 0, lpData null): the request number in
// the low word, the logbook's request family 0x13 in the high word.
inline constexpr std::uint32_t kEntryRequest = 0x00130000u | 115u;  // 0x00130073
inline constexpr std::uint32_t kCountRequest = 0x00130000u | 116u;  // 0x00130074

// request_tag while each request is in flight.
inline constexpr const char* kEntryTag = "ALL";
inline constexpr const char* kCountTag = "REC";

// A bound against a hostile size only: the logbook's entry reply may carry
// long lines besides the fields (lines 0, 15 and 16 are the logbook's own),
// and any reply up to this size is read.
inline constexpr std::size_t kMaxReplyBytes = std::size_t{1} << 20;  // 1 MiB

// Reply bytes as text: every NUL removed, blanks trimmed at both ends.
std::string CleanReply(const void* bytes, std::size_t size);

// Stores a cleaned reply by request_tag: "ALL" into reply_all, "REC" into
// reply_rec; any other tag stores nothing. Says whether it stored.
bool StoreReply(LinkState& link, std::string text);

// A count text with every "Count=" removed.
std::string WithoutCountPrefix(std::string_view text);

// The record count a count reply carries: every "Count=" removed, then the
// number it starts with (blanks and line ends before it and anything after
// it do not count). None when the text does not start with a digit or the
// number is beyond any record number of the library (32-bit).
Count ReplyCount(std::string_view reply);

// The count of reply_rec, the logbook's last count reply.
Count LogbookCount(const LinkState& link);

// A count as shown: decimal digits without leading zeros, "" when none.
std::string CountText(const Count& count);

// The count a count reply carries, as shown.
std::string RecordCountOf(std::string_view reply);

// What the poll shows as the logbook's record count: that of reply_rec.
std::string RecordCountText(const LinkState& link);

// The logbook program beside its database: every ".hdb" (case-sensitive) of
// the database path replaced by "w.exe".
std::string HostProgramPath(std::string_view hdb_path);

}  // namespace hostlink
