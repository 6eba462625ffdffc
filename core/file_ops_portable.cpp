// The start-up's file operations where paths are the system's own (the
// native build): identity through the file system, which sees through links.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/file_ops.h"

namespace core {

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool EnsureFileExists(const std::string& path) {
  if (FileExists(path)) return true;
  std::ofstream file(path, std::ios::app | std::ios::binary);
  return static_cast<bool>(file);
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::filesystem::path first(a), second(b);
  if (first.lexically_normal() == second.lexically_normal()) return true;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace core
