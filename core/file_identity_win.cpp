// The platform table on Windows: whether files are there, can be made, and
// are one file.
#include <windows.h>

#include <string>

#include "core/file_identity.h"
#include "core/file_system.h"
#include "text/sjis.h"

namespace core {
namespace {

std::string FullPath(const std::string& path) {
  char full[MAX_PATH * 2] = "";
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return path;
  return std::string(full, length);
}

}  // namespace

// Opened for no access at all, so even a file the logbook holds locked is
// identified without being touched; a folder opens only with backup
// semantics.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  std::optional<FileIdentity> identity;
  if (GetFileInformationByHandle(file, &info))
    identity = FileIdentity{info.dwVolumeSerialNumber,
                            (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  CloseHandle(file);
  return identity;
}

bool PlatformFiles::FolderWritable(const std::string& folder) const {
  const std::string probe = folder + "~Tovaro" + std::to_string(GetCurrentProcessId()) + ".tmp";
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  // A file of that name left from before says nothing against the folder.
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(file);
  return true;
}

bool PlatformFiles::SameFile(const std::string& a, const std::string& b) const {
  if (sjis::EqualsNoCase(FullPath(a), FullPath(b))) return true;
  // Two files that cannot be identified (both missing) are never taken as one.
  const std::optional<FileIdentity> first = IdentityOf(a), second = IdentityOf(b);
  return first && second && *first == *second;
}

bool PlatformFiles::FileExists(const std::string& path) const {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace core
