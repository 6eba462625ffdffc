// The logbook libraries as the program reaches them: the call table, bound at
// its first use, and the one set of work areas kept for the whole run.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/host_api.h"

namespace host {

// The bound call table. On Windows the first call loads Hamlog50.dll and
// Thdll2Vb.dll by name; when either is missing a message box says so once and
// every call of the table does nothing and returns 0.
const HostApi& Library();

struct WorkAreas {
  alignas(16) unsigned char database[kDbWorkSize];
  alignas(16) unsigned char record[kRecordBufferSize];
  alignas(16) unsigned char index[kIndexWorkSize];
};
WorkAreas& Work();

// A text the library wrote into a buffer: up to its first NUL, trimmed of
// blanks when asked.
std::string TextOf(const char* buffer, bool trim);

#if defined(_WIN32)
// Binds the two libraries under the given names; `report` hears of a missing
// one (and of a missing call in it). Used by Library() and by tests.
HostApi BindLibraries(const char* hamlog50, const char* thdll2vb,
                      const std::function<void(const std::string&)>& report);
#endif

}  // namespace host
