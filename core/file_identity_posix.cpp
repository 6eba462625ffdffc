// The platform table on POSIX systems: whether files are there, can be made,
// and are one file; identity through the file system, which sees through
// links.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/file_identity.h"
#include "core/file_system.h"

namespace core {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool PlatformFiles::FileExists(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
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
  // Two files that cannot be identified (both missing) are never taken as one.
  const std::optional<FileIdentity> one = IdentityOf(a), other = IdentityOf(b);
  return one && other && *one == *other;
}

}  // namespace core
