#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "confirm/file_system.h"

namespace confirm {

// unlink, not remove: a folder is never removed, as on Windows, and a link
// goes itself, never its target.
bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;  // atomic over an existing file
}

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || IsFolder(path); }

std::FILE* OpenNewFile(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}

std::FILE* OpenPlainFile(const std::string& path) {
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

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

void SyncFolder(const std::string& dir) {
  const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

WorkingFolder::WorkingFolder(const std::string& dir) {
  char here[4096];
  if (!getcwd(here, sizeof here)) return;
  previous_ = here;
  entered_ = dir.empty() || chdir(dir.c_str()) == 0;
}

WorkingFolder::~WorkingFolder() {
  if (entered_ && !previous_.empty()) [[maybe_unused]] const int ignored = chdir(previous_.c_str());
}

std::vector<std::string> ListFileNames(const std::string& dir) {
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

}  // namespace confirm
