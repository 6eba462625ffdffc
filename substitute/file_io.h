// Small file helpers: an owning FILE handle and 64-bit positions.
//
// Reads are positioned reads on the stream's descriptor: one system call,
// no seek and no stdio buffer, which is what a log read record by record at
// scattered positions wants. They bypass the stream, so every path that
// writes through a stream flushes or closes it before anything reads there.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace hamlog {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

inline File open_file(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode)); }

inline bool seek_to(std::FILE* f, int64_t position) {
#if defined(_WIN32)
  return _fseeki64(f, position, SEEK_SET) == 0;
#else
  return fseeko(f, static_cast<off_t>(position), SEEK_SET) == 0;
#endif
}

inline int64_t file_size(std::FILE* f) {
#if defined(_WIN32)
  if (_fseeki64(f, 0, SEEK_END) != 0) return -1;
  return _ftelli64(f);
#else
  if (fseeko(f, 0, SEEK_END) != 0) return -1;
  return static_cast<int64_t>(ftello(f));
#endif
}

// One positioned read of up to `size` bytes: the count read, 0 at the end of
// the file, -1 on an error.
inline int64_t read_some_at(std::FILE* f, int64_t position, char* data, std::size_t size) {
#if defined(_WIN32)
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<uint64_t>(position));
  at.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(position) >> 32);
  DWORD got = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == INVALID_HANDLE_VALUE || !ReadFile(handle, data, want, &got, &at))
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  return got;
#else
  ssize_t got;
  do got = pread(fileno(f), data, size, static_cast<off_t>(position));
  while (got < 0 && errno == EINTR);
  return got;
#endif
}

// Fills `data` from `position`; false when the file ends first.
inline bool read_at(std::FILE* f, int64_t position, void* data, std::size_t size) {
  if (!f || position < 0) return false;
  char* out = static_cast<char*>(data);
  while (size > 0) {
    const int64_t got = read_some_at(f, position, out, size);
    if (got <= 0) return false;
    out += got;
    position += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

inline bool write_at(std::FILE* f, int64_t position, const void* data, std::size_t size) {
  return seek_to(f, position) && std::fwrite(data, 1, size, f) == size;
}

inline bool file_exists(const std::string& path) { return open_file(path, "rb") != nullptr; }

inline uint32_t load_u32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void store_u32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace hamlog
