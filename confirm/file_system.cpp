/*
 * The platform-neutral file helpers: an existence check that opens the path for reading and closes
 * it again, and a "?" wildcard match that picks which plain files of a folder to delete.
 */
#include "confirm/file_system.h"

#include <cctype>
#include <cstdio>

namespace confirm {

bool FileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool NameMatches(const std::string& name, const std::string& pattern) {
  // Lengths must be equal because "?" stands for exactly one byte, never for none.
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (pattern[i] == '?') continue;
    unsigned char a = name[i], b = pattern[i];
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

void RemoveMatchingFiles(const std::string& dir, const std::string& pattern) {
  for (const std::string& name : ListFileNames(dir))
    if (NameMatches(name, pattern)) RemoveFile(dir + name);
}

}  // namespace confirm
