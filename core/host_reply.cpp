#include "core/host_reply.h"

#include "text/sjis.h"

namespace hostlink {

std::string CleanReply(const void* bytes, std::size_t size) {
  std::string text;
  if (bytes == nullptr) return text;
  text.reserve(size);
  const char* p = static_cast<const char*>(bytes);
  for (std::size_t i = 0; i < size; ++i)
    if (p[i] != '\0') text.push_back(p[i]);
  return std::string(sjis::TrimBlanks(text));
}

bool StoreReply(SessionState& session, std::string text) {
  if (session.request_tag == kEntryTag) {
    session.reply_all = std::move(text);
    return true;
  }
  if (session.request_tag == kCountTag) {
    session.reply_rec = std::move(text);
    return true;
  }
  return false;
}

std::string WithoutCountPrefix(std::string_view text) { return sjis::ReplaceAll(text, "Count=", ""); }

bool IsRecordCount(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string RecordCountText(const SessionState& session) { return WithoutCountPrefix(session.reply_rec); }

std::string HostProgramPath(std::string_view hdb_path) { return sjis::ReplaceAll(hdb_path, ".hdb", "w.exe"); }

}  // namespace hostlink
