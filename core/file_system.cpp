// The part of the platform table that the standard library does the same
// way everywhere.
#include "core/file_system.h"

#include <cstdio>
#include <vector>

namespace core {

bool PlatformFiles::Readable(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The copy is made through the table's own opens, so it is the same on every
// system: the source read as a plain file, the copy created where nothing is.
bool PlatformFiles::CopyToNewFile(const std::string& from, const std::string& to) const {
  std::FILE* in = OpenPlainFile(from);
  if (!in) return false;
  std::FILE* out = OpenNewFile(to);
  if (!out) {
    std::fclose(in);
    return false;
  }
  std::vector<char> block(std::size_t{1} << 16);
  bool copied = true;
  for (std::size_t got; copied && (got = std::fread(block.data(), 1, block.size(), in)) > 0;)
    copied = std::fwrite(block.data(), 1, got, out) == got;
  copied = copied && !std::ferror(in) && FlushToDisk(out);
  std::fclose(in);
  copied = std::fclose(out) == 0 && copied;
  if (!copied) RemoveFile(to);
  return copied;
}

std::FILE* PlatformFiles::OpenToRead(const std::string& path) const { return std::fopen(path.c_str(), "rb"); }

// An empty file is made where nothing is, never through a link left at the
// name; one that is there already is kept as it is.
bool PlatformFiles::EnsureFileExists(const std::string& path) const {
  if (FileExists(path)) return true;
  std::FILE* made = OpenNewFile(path);
  if (!made) return FileExists(path);  // another program made it meanwhile
  return std::fclose(made) == 0;
}

const FileSystem& PlatformFileSystem() {
  static const PlatformFiles files;
  return files;
}

}  // namespace core
