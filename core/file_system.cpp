// The part of the platform table that the standard library does the same
// way everywhere.
#include "core/file_system.h"

#include <cstdio>

namespace core {

bool PlatformFiles::Readable(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::FILE* PlatformFiles::OpenToRead(const std::string& path) const { return std::fopen(path.c_str(), "rb"); }

const FileSystem& PlatformFileSystem() {
  static const PlatformFiles files;
  return files;
}

}  // namespace core
