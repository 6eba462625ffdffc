// One session with the logbook's library: its call table and the three work
// areas its calls take. The export, the index scan, the link's catch-up and
// the editors all reach the logbook through this one type, so which area a
// call needs is written here once.
#pragma once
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

// A session over one set of work areas, with `api` (nullptr when not yet bound).
inline LogbookSession SessionOver(const HostApi* api, WorkAreas& areas) {
  return LogbookSession{api, areas.database, areas.record, areas.index};
}

}  // namespace host
