// Windows: the sort runs on the caller's user-interface thread, so it hands
// one pending message at a time to the caller's windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "sortlib/platform.h"

namespace sortlib {

void pump_one_message() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return;
  if (msg.message == WM_QUIT) {
    // Not ours to swallow: put it back, so the caller's own loop still ends
    // after the sort (Windows hands it out only when nothing else waits).
    PostQuitMessage(static_cast<int>(msg.wParam));
    return;
  }
  DispatchMessageA(&msg);
}

bool condition_text_equal(const char* taken, const char* text) { return lstrcmpA(taken, text) == 0; }

namespace {

struct Handle {
  HANDLE h;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

bool file_identity(const char* name, BY_HANDLE_FILE_INFORMATION& info) {
  Handle file{CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  return file.h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file.h, &info) != 0;
}

}  // namespace

bool same_file(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION ia, ib;
  return file_identity(a, ia) && file_identity(b, ib) &&
         ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

std::FILE* open_new_file(const char* name) {
  // CREATE_NEW fails on anything already there, a link included.
  HANDLE h = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, "wb");
  if (f == nullptr) _close(fd);
  return f;
}

bool name_in_use(const char* name) {
  // A link's own attributes are read, not those of what it leads to. A name
  // the system cannot look at (no rights, a file being deleted) counts as
  // taken; one whose folder is missing, or that no file may have, does not.
  if (GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_INVALID_NAME;
}

OnDisk look_at(const char* name) {
  OnDisk d;
  // A link's own attributes are read, not those of what it leads to.
  const DWORD attributes = GetFileAttributesA(name);
  d.link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  // Opened without any access, only to see what it is: this follows links,
  // and a file another program holds opens too.
  Handle file{CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) {
    // Something the system will not open for us is still there, unless it is
    // a link that leads nowhere.
    if (attributes != INVALID_FILE_ATTRIBUTES && !d.link)
      d.leads_to = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? OnDisk::kFolder : OnDisk::kFile;
    return d;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(file.h) != FILE_TYPE_DISK) {
    d.leads_to = OnDisk::kDevice;
  } else {
    const bool folder =
        GetFileInformationByHandle(file.h, &info) != 0 && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    d.leads_to = folder ? OnDisk::kFolder : OnDisk::kFile;
  }
  return d;
}

bool flush_to_disk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
  return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

bool replace_file(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// DeleteFile refuses folders.
bool remove_file(const char* name) { return DeleteFileA(name) != 0; }

bool is_read_only(const char* name) {
  const DWORD attributes = GetFileAttributesA(name);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool copy_permissions(const char* from, const char* to) {
  // What a file's attributes say about who sees it; the rest (archive,
  // compression, ...) belongs to the new file itself. A read-only file is
  // never replaced, so that attribute never needs to travel.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const DWORD attributes = GetFileAttributesA(from);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & kKept) == 0) return true;
  return SetFileAttributesA(to, (GetFileAttributesA(to) & ~kKept) | (attributes & kKept)) != 0;
}

void list_names_starting(const char* pattern, void (*found)(const char* name, void* context), void* context) {
  // The system matches letters in either case, and its own way of spelling
  // a name (the short name) too: the caller checks what it is given.
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((std::string(pattern) + "*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    found(data.cFileName, context);
  } while (FindNextFileA(find, &data));
  FindClose(find);
}

}  // namespace sortlib
