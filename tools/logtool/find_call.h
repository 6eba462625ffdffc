// The QSOs of one call sign, found through the call-sign index the way a
// reader of the log does: search the key, walk on while record numbers rise,
// keep the records whose call sign matches.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "substitute/record.h"

namespace logtool {

struct FoundCall {
  std::vector<hamlog::Record> records;
  int64_t records_read = 0;  // records the walk had to read
};

bool find_call(const std::string& hdb_path, const std::string& call, FoundCall* found, std::string* error);

}  // namespace logtool
