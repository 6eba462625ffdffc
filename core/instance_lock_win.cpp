#include <windows.h>

#include "core/instance_lock.h"

namespace core {

std::string FolderLockName(const std::string& program_folder) {
  char full[MAX_PATH * 2] = "";
  DWORD length = GetFullPathNameA(program_folder.c_str(), sizeof full, full, nullptr);
  return InstanceLockName(length == 0 || length >= sizeof full ? program_folder : std::string(full, length));
}

bool AcquireInstanceLock(const std::string& program_folder) {
  // Held until the process ends; the system lets go of it then.
  static HANDLE mutex = nullptr;
  if (mutex) return true;
  HANDLE created = CreateMutexA(nullptr, FALSE, FolderLockName(program_folder).c_str());
  if (created && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(created);
    return false;
  }
  mutex = created;
  return true;
}

}  // namespace core
