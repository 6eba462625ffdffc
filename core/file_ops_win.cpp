/*
 * Windows forms of the start-up's file checks: a folder never counts as a file.
 */
#include <windows.h>

#include "core/file_ops.h"

namespace core {

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EnsureFileExists(const std::string& path) {
  // OPEN_ALWAYS keeps an existing file as it is and creates a missing one empty.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace core
