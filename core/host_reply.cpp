/*
 * Turns the logbook's raw reply bytes into text and files that text in the link state under the
 * tag of the request that is waiting. It also reads the record count from the count reply.
 * CleanReply runs first on the received bytes and StoreReply places the result. The count and path
 * functions only read the stored texts or the given paths.
 */
#include "core/host_reply.h"

#include <string_view>

#include "text/sjis.h"

namespace hostlink {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The largest record number of the library, a 32-bit signed integer.
constexpr std::size_t kMaxCountDigits = 10;
// The limit is compared as text only when both sides have ten digits, because at equal length text
// order is numeric order: "2147483648" sorts above it and is refused.
constexpr std::string_view kMaxCount = "2147483647";

}  // namespace

std::string CleanReply(const void* bytes, std::size_t size) {
  std::string text;
  if (bytes == nullptr) return text;
  text.reserve(size);
  const char* p = static_cast<const char*>(bytes);
  // A NUL is dropped, not treated as the end of the reply, so any bytes after an embedded NUL are
  // still kept.
  for (std::size_t i = 0; i < size; ++i)
    if (p[i] != '\0') text.push_back(p[i]);
  return std::string(sjis::TrimBlanks(text));
}

bool StoreReply(LinkState& link, std::string text) {
  if (link.request_tag == kEntryTag) {
    link.reply_all = std::move(text);
    return true;
  }
  if (link.request_tag == kCountTag) {
    link.reply_rec = std::move(text);
    return true;
  }
  return false;
}

std::string WithoutCountPrefix(std::string_view text) { return sjis::ReplaceAll(text, "Count=", ""); }

Count ReplyCount(std::string_view reply) {
  // Digits, blanks and line ends lie below 0x40, so none of them is the
  // second byte of a double-byte character.
  const std::string text = WithoutCountPrefix(reply);
  std::size_t at = text.find_first_not_of(" \t\r\n");
  if (at == std::string::npos) return std::nullopt;
  while (at + 1 < text.size() && text[at] == '0' && IsDigit(text[at + 1])) ++at;
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  const std::string_view digits = std::string_view(text).substr(at, end - at);
  if (digits.empty() || digits.size() > kMaxCountDigits) return std::nullopt;
  // A shorter run of digits always fits, and this check keeps the sum below 2^31, so the int64
  // never overflows.
  if (digits.size() == kMaxCountDigits && digits > kMaxCount) return std::nullopt;
  std::int64_t count = 0;
  for (char digit : digits) count = count * 10 + (digit - '0');
  return count;
}

Count LogbookCount(const LinkState& link) { return ReplyCount(link.reply_rec); }

std::string CountText(const Count& count) { return count ? std::to_string(*count) : std::string(); }

std::string RecordCountOf(std::string_view reply) { return CountText(ReplyCount(reply)); }

std::string RecordCountText(const LinkState& link) { return RecordCountOf(link.reply_rec); }

std::string HostProgramPath(std::string_view hdb_path) { return sjis::ReplaceAll(hdb_path, ".hdb", "w.exe"); }

}  // namespace hostlink
