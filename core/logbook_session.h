// One session with the logbook's library: its call table and the three work
// areas its calls take. The export, the index scan, the link's catch-up and
// the editors all reach the logbook through this one type, so which area a
// call needs is written here once.
#pragma once
#include <cstdint>
#include <string>

#include "core/host_api.h"

namespace host {

// The work areas themselves, sized and aligned for the library.
struct WorkAreas {
  alignas(16) unsigned char database[kDbWorkSize];
  alignas(16) unsigned char record[kRecordBufferSize];
  alignas(16) unsigned char index[kIndexWorkSize];
};

struct LogbookSession {
  const HostApi* api = nullptr;   // nullptr until a library is bound
  void* database_work = nullptr;  // kDbWorkSize bytes: the dbf_* calls
  void* record_buffer = nullptr;  // kRecordBufferSize bytes: opening, reading and writing records
  void* index_work = nullptr;     // kIndexWorkSize bytes: the idx_* calls
};

// The record count of the database at `path`, read with the read calls
// only; -1 when the library cannot open it.
inline std::int64_t DatabaseRecordCount(const LogbookSession& session, const std::string& path) {
  const bool opened = !Failed(session.api->dbf_open(path.c_str(), session.database_work));
  const std::int64_t count = opened ? session.api->dbf_rcount(session.database_work) : -1;
  session.api->dbf_close(session.database_work);
  return count;
}

// A session over one set of work areas, with `api` (nullptr when not yet bound).
inline LogbookSession SessionOver(const HostApi* api, WorkAreas& areas) {
  return LogbookSession{api, areas.database, areas.record, areas.index};
}

}  // namespace host
