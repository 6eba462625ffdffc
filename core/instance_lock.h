// One Tovaro per program folder. Two instances in one folder would share the
// snapshot, the status files and the settings, and each would append the
// logged contacts to the snapshot. The command-line build and conversion
// take the same lock, so neither runs beside Tovaro or beside another.
#pragma once
#include <string>

namespace core {

// The name of the lock of a program folder: the same for every spelling of
// the folder's full path that differs only in letter case.
std::string InstanceLockName(const std::string& full_folder_path);

// The lock name of a program folder given by any path to it (relative,
// or spelled in another letter case).
std::string FolderLockName(const std::string& program_folder);

// Takes the lock of the program folder for the rest of the run. False when
// another instance holds it: this one must end before doing anything else.
// On Windows a named mutex; natively an advisory lock on the folder.
bool AcquireInstanceLock(const std::string& program_folder);

}  // namespace core
