// The platform table on POSIX systems: whether files are there, can be made,
// and are one file; identity through the file system, which sees through
// links.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/file_system.h"

namespace core {

bool PlatformFiles::FileExists(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool PlatformFiles::EnsureFileExists(const std::string& path) const {
  if (FileExists(path)) return true;
  std::ofstream file(path, std::ios::app | std::ios::binary);
  return static_cast<bool>(file);
}

bool PlatformFiles::FolderWritable(const std::string& folder) const {
  const std::string probe = folder + "~Tovaro" + std::to_string(getpid()) + ".tmp";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // A file of that name left from before says nothing against the folder.
  if (fd < 0) return errno == EEXIST;
  close(fd);
  unlink(probe.c_str());
  return true;
}

bool PlatformFiles::SameFile(const std::string& a, const std::string& b) const {
  const std::filesystem::path first(a), second(b);
  if (first.lexically_normal() == second.lexically_normal()) return true;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace core
