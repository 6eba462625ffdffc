// Reads every record of a logbook through the library, field by field, as
// the log export does, and does nothing else: the yardstick of the build.
//   confirm_read_log DB.hdb
#include <cstdio>
#include <cstring>

#include "core/host_binding.h"
#include "core/vocabulary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: confirm_read_log DB.hdb\n", stderr);
    return 2;
  }
  host::LibraryBinding binding;
  const host::HostApi& api = binding.Library();
  host::WorkAreas& work = binding.Work();
  api.dbf_open(argv[1], work.database);
  const int32_t count = api.dbf_rcount(work.database);
  api.dbf_close(work.database);
  api.HamlogOpen(host::kOpenDefault, work.record, argv[1], host::kNoOptions);
  char text[host::kTextBufferSize + 1];
  unsigned long bytes = 0;
  for (int32_t r = 1; r <= count; ++r) {
    api.THW_read(work.record, r, host::kReadByNumber);
    for (int f = vocab::kFirstField; f <= vocab::kLastReadField; ++f) {
      text[0] = '\0';
      api.ThwString(text, work.record, static_cast<int16_t>(f));
      bytes += strnlen(text, host::kTextBufferSize);
    }
  }
  api.HamlogClose(work.record, host::kNoOptions);
  std::printf("%d records, %lu bytes of fields\n", count, bytes);
  return 0;
}
