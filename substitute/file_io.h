// Small file helpers: an owning FILE handle and 64-bit positions.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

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

inline bool read_at(std::FILE* f, int64_t position, void* data, std::size_t size) {
  return seek_to(f, position) && std::fread(data, 1, size, f) == size;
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
