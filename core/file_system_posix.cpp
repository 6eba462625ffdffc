// The platform table on POSIX systems: folders, moves, streams and listings.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/file_system.h"

namespace core {

// unlink, not remove: a folder is never removed, as on Windows, and a link
// goes itself, never its target.
bool PlatformFiles::RemoveFile(const std::string& path) const { return unlink(path.c_str()) == 0; }

bool PlatformFiles::PathExists(const std::string& path) const {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool PlatformFiles::IsFolder(const std::string& path) const {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PlatformFiles::MoveFileOver(const std::string& from, const std::string& to) const {
  return std::rename(from.c_str(), to.c_str()) == 0;  // atomic over an existing file
}

bool PlatformFiles::MakeFolder(const std::string& path) const {
  return mkdir(path.c_str(), 0755) == 0 || IsFolder(path);
}

std::FILE* PlatformFiles::OpenNewFile(const std::string& path) const {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}

std::FILE* PlatformFiles::OpenPlainFile(const std::string& path) const {
  // Non-blocking, so that opening a pipe returns at once; the file is looked
  // at through the descriptor, so nothing can be swapped in between.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

bool PlatformFiles::FlushToDisk(std::FILE* file) const {
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

void PlatformFiles::SyncFolder(const std::string& dir) const {
  const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string PlatformFiles::CurrentFolder() const {
  char here[4096];
  return getcwd(here, sizeof here) ? here : "";
}

bool PlatformFiles::EnterFolder(const std::string& dir) const { return chdir(dir.c_str()) == 0; }

std::vector<std::string> PlatformFiles::ListFileNames(const std::string& dir) const {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.empty() ? "." : dir.c_str()), closedir);
  if (!d) return names;
  while (dirent* entry = readdir(d.get())) {
    std::string name = entry->d_name;
    struct stat st;
    if (stat((dir + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  return names;
}

}  // namespace core
