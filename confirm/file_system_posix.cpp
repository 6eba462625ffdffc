#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "confirm/file_system.h"

namespace confirm {

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;  // atomic over an existing file
}

bool MakeFolder(const std::string& path) {
  struct stat st;
  return mkdir(path.c_str(), 0755) == 0 || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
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
