#include <windows.h>

#include "core/instance_lock.h"

namespace core {

std::string FolderLockName(const std::string& program_folder) {
  if (const std::optional<FileIdentity> folder = IdentityOf(program_folder)) return InstanceLockName(*folder);
  char full[MAX_PATH * 2] = "";
  DWORD length = GetFullPathNameA(program_folder.c_str(), sizeof full, full, nullptr);
  return InstanceLockName(length == 0 || length >= sizeof full ? program_folder : std::string(full, length));
}

InstanceLock AcquireInstanceLock(const std::string& program_folder) {
  InstanceLock lock;
  HANDLE created = CreateMutexA(nullptr, FALSE, FolderLockName(program_folder).c_str());
  if (created && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(created);
    return InstanceLock::Refused();
  }
  if (created) lock.held_ = reinterpret_cast<std::intptr_t>(created);
  return lock;
}

// The named mutex exists while a handle to it is open: closing the last one
// lets another instance take it.
void InstanceLock::Release() {
  if (held_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(held_));
  held_ = kNone;
}

}  // namespace core
