// Elsewhere texts compare as bytes (and there are no windows to keep alive:
// the message pump is an inline no-op in platform.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sortlib/platform.h"
#include "text/path.h"
#include "text/sjis.h"

namespace sortlib {

// Bytes compare with no locale, so two texts are equal only when every byte matches up to the
// terminator; "abc" and "ABC" differ.
bool condition_text_equal(const char* taken, const char* text) { return std::strcmp(taken, text) == 0; }

// Two names are one file only when both stat calls succeed and device and inode numbers match;
// stat follows symbolic links, so a link and its target count as one, and a name that does not
// exist gives false.
bool same_file(const char* a, const char* b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* open_new_file(const char* name) {
  // O_CREAT with O_EXCL fails on anything already under the name, a dangling link included, so no
  // existing file is ever truncated; the mode 0644 is further cut by the umask.
  const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  // The descriptor is closed when fdopen fails, but the empty file just created stays on disk.
  if (f == nullptr) close(fd);
  return f;
}

bool name_in_use(const char* name) {
  struct stat st;
  // lstat looks at the name itself, so a link that leads nowhere still counts as in use.
  return lstat(name, &st) == 0;
}

OnDisk look_at(const char* name) {
  OnDisk d;
  struct stat st;
  // Nothing under the name gives the default: kNothing, not a link.
  if (lstat(name, &st) != 0) return d;
  d.link = S_ISLNK(st.st_mode);
  // Only a link is looked at a second time; when its target is missing, link stays true and
  // leads_to stays kNothing.
  if (d.link && stat(name, &st) != 0) return d;
  // Whatever is neither a regular file nor a directory (a character device, a FIFO, a socket)
  // counts as kDevice.
  d.leads_to = S_ISREG(st.st_mode) ? OnDisk::kFile : S_ISDIR(st.st_mode) ? OnDisk::kFolder : OnDisk::kDevice;
  return d;
}

// fflush empties the stdio buffer into the kernel and fsync pushes that to the disk; both must
// succeed.
bool flush_to_disk(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

// rename replaces `to` in one step, but only within one filesystem; across filesystems it fails.
bool replace_file(const char* from, const char* to) { return std::rename(from, to) == 0; }

// unlink, unlike remove, leaves an empty folder alone.
bool remove_file(const char* name) { return unlink(name) == 0; }

bool is_read_only(const char* name) {
  struct stat st;
  // The mode counts too: access() lets the superuser write anything.
  return access(name, W_OK) != 0 || (stat(name, &st) == 0 && (st.st_mode & 0222) == 0);
}

bool copy_permissions(const char* from, const char* to) {
  struct stat st;
  // Only the permission bits with setuid, setgid and sticky (07777) are copied; the file-type bits
  // are masked off and the owner stays as it is.
  return stat(from, &st) == 0 && chmod(to, st.st_mode & 07777) == 0;
}

void list_names_starting(const char* pattern, void (*found)(const char* name, void* context), void* context) {
  const std::string folder = sjis::FolderWithSeparator(pattern);
  const std::string_view start(pattern + folder.size());
  // A pattern without a separator has an empty folder part, which means the current directory.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    // Names shorter than the start are skipped; with an empty start every entry, "." and ".."
    // included, is reported.
    if (name.size() >= start.size() && sjis::EqualsNoCase(name.substr(0, start.size()), start)) found(entry->d_name, context);
  }
  closedir(dir);
}

}  // namespace sortlib
