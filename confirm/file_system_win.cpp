#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "confirm/file_system.h"

namespace confirm {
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

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool MakeFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) || IsFolder(path); }

std::FILE* OpenNewFile(const std::string& path) {
  // CREATE_NEW fails on anything already there, a link included.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  return StreamOver(h, _O_WRONLY, "wb");
}

std::FILE* OpenPlainFile(const std::string& path) {
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; what opens
  // is asked whether it is a file on a disk.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    return nullptr;
  }
  return StreamOver(h, _O_RDONLY, "rb");
}

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

// MoveFileEx with MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
void SyncFolder(const std::string&) {}

WorkingFolder::WorkingFolder(const std::string& dir) {
  char here[MAX_PATH * 2] = "";
  const DWORD length = GetCurrentDirectoryA(sizeof here, here);
  if (length == 0 || length >= sizeof here) return;
  previous_.assign(here, length);
  entered_ = dir.empty() || SetCurrentDirectoryA(dir.c_str()) != 0;
}

WorkingFolder::~WorkingFolder() {
  if (entered_) SetCurrentDirectoryA(previous_.c_str());
}

std::vector<std::string> ListFileNames(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  FindHandle find{FindFirstFileA((dir + "*").c_str(), &found)};
  if (find.h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(find.h, &found));
  return names;
}

}  // namespace confirm
