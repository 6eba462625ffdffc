/*
 * Finds every record of one call sign through the log's call-sign index, using the host's own
 * calls. The index yields candidate record numbers, and each one is read into a record buffer.
 * Only records whose trimmed call field equals the trimmed key are kept, with all their fields.
 * The index and the log are opened together and both are closed at the end.
 */
#include "tools/logtool/find_call.h"

#include <array>

#include "core/host_api.h"
#include "substitute/database.h"
#include "substitute/host_calls.h"
#include "text/sjis.h"

namespace logtool {

bool find_call(const std::string& hdb_path, const std::string& call, FoundCall* found, std::string* error) {
  std::array<char, host::kIndexWorkSize> index{};
  std::array<char, host::kRecordBufferSize> buffer{};
  std::string dx0 = hamlog::index_path(hdb_path);
  if (idx_open(dx0.c_str(), index.data()) != 0 ||
      HamlogOpen(host::kOpenDefault, buffer.data(), hdb_path.c_str(), host::kNoOptions) != 0) {
    idx_close(index.data());
    *error = hdb_path + ": cannot open the log and its index";
    return false;
  }
  std::string key(sjis::TrimBlanksAndTabs(call));
  if (key.size() < 6) key.resize(6, ' ');
  std::vector<int32_t> numbers;
  if (int32_t first = idx_search(index.data(), key.c_str(), host::kIndexKeyWidth)) numbers.push_back(first);
  // The walk stops at a zero number or at one lower than the previous idx_next result. Every
  // number collected is read and counted in records_read, whether it matches or not.
  for (int32_t last = 0, n; (n = idx_next(index.data())) != 0 && n >= last;) numbers.push_back(last = n);

  for (int32_t n : numbers) {
    THW_read(buffer.data(), n, host::kReadByNumber);
    ++found->records_read;
    char text[host::kTextBufferSize];
    ThwString(text, buffer.data(), 1);
    if (sjis::TrimBlanksAndTabs(text) != sjis::TrimBlanksAndTabs(key)) continue;
    hamlog::Record record;
    for (int16_t f = 1; f <= hamlog::kFieldCount; ++f) {
      ThwString(text, buffer.data(), f);
      record.field[f] = text;
    }
    found->records.push_back(record);
  }
  HamlogClose(buffer.data(), host::kNoOptions);
  idx_close(index.data());
  return true;
}

}  // namespace logtool
