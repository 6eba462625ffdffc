// A log changed between two starts of Tovaro, as the start-up sees it: by
// the database's last write time, in whole seconds. A test that changes the
// log moves that time on, or a change within the second of the last build
// would look like no change at all.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

namespace test {

// The file's last write time set two seconds past now. False when it
// cannot be set.
inline bool StampAsChanged(const std::string& path) {
  struct Closer {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
  };
  HANDLE opened = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  const std::unique_ptr<void, Closer> file(opened);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER later;
  later.LowPart = now.dwLowDateTime;
  later.HighPart = now.dwHighDateTime;
  later.QuadPart += 2ULL * 10'000'000ULL;  // in 100 ns steps
  const FILETIME written{later.LowPart, later.HighPart};
  return SetFileTime(file.get(), nullptr, nullptr, &written) != FALSE;
}

}  // namespace test
