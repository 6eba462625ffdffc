// The platform table on Windows: folders, moves, streams and listings.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/file_system.h"

namespace core {
namespace {

struct FindHandle {
  HANDLE h;
  ~FindHandle() {
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
  }
};

// A stdio stream that owns the open handle `h`; the handle is closed when
// no stream can be made over it.
std::FILE* StreamOver(HANDLE h, int access, const char* mode) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), access | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, mode);
  if (!f) _close(fd);
  return f;
}

}  // namespace

bool PlatformFiles::RemoveFile(const std::string& path) const { return DeleteFileA(path.c_str()) != 0; }

bool PlatformFiles::PathExists(const std::string& path) const {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool PlatformFiles::IsFolder(const std::string& path) const {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PlatformFiles::MoveFileOver(const std::string& from, const std::string& to) const {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PlatformFiles::MakeFolder(const std::string& path) const {
  return CreateDirectoryA(path.c_str(), nullptr) || IsFolder(path);
}

std::FILE* PlatformFiles::OpenNewFile(const std::string& path) const {
  // CREATE_NEW fails on anything already there, a link included.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  return StreamOver(h, _O_WRONLY, "wb");
}

std::FILE* PlatformFiles::OpenPlainFile(const std::string& path) const {
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; what opens
  // is asked whether it is a file on a disk.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    return nullptr;
  }
  return StreamOver(h, _O_RDONLY, "rb");
}

bool PlatformFiles::FlushToDisk(std::FILE* file) const {
  if (std::fflush(file) != 0) return false;
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

// MoveFileEx with MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
void PlatformFiles::SyncFolder(const std::string&) const {}

std::string PlatformFiles::CurrentFolder() const {
  char here[MAX_PATH * 2] = "";
  const DWORD length = GetCurrentDirectoryA(sizeof here, here);
  if (length == 0 || length >= sizeof here) return {};
  return std::string(here, length);
}

bool PlatformFiles::EnterFolder(const std::string& dir) const { return SetCurrentDirectoryA(dir.c_str()) != 0; }

std::vector<std::string> PlatformFiles::ListFileNames(const std::string& dir) const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  FindHandle find{FindFirstFileA((dir + "*").c_str(), &found)};
  if (find.h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(find.h, &found));
  return names;
}

}  // namespace core
