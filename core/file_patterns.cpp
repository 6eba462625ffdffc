/*
 * Matches names against '?' patterns, and deletes a folder's matching files through the file table
 * it is handed.
 */
#include "core/file_patterns.h"

#include <cctype>

namespace core {

bool NameMatches(const std::string& name, const std::string& pattern) {
  // '?' stands for exactly one character, so the lengths must agree.
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (pattern[i] == '?') continue;
    // Converted to unsigned, since tolower on a negative byte is undefined.
    unsigned char a = name[i], b = pattern[i];
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

void RemoveMatchingFiles(const FileSystem& files, const std::string& dir, const std::string& pattern) {
  for (const std::string& name : files.ListFileNames(dir))
    if (NameMatches(name, pattern)) files.RemoveFile(dir + name);
}

}  // namespace core
