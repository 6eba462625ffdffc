// Elsewhere texts compare as bytes (and there are no windows to keep alive:
// the message pump is an inline no-op in platform.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "sortlib/platform.h"

namespace sortlib {

bool condition_text_equal(const char* taken, const char* text) { return std::strcmp(taken, text) == 0; }

bool same_file(const char* a, const char* b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* open_new_file(const char* name) {
  const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (f == nullptr) close(fd);
  return f;
}

bool flush_to_disk(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

bool replace_file(const char* from, const char* to) { return std::rename(from, to) == 0; }

}  // namespace sortlib
