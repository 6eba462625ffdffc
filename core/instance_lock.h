// One Tovaro per program folder. Two instances in one folder would share the
// snapshot, the status files and the settings, and each would append the
// logged contacts to the snapshot. The command-line build and conversion
// take the same lock, so neither runs beside Tovaro or beside another.
//
// The lock belongs to the folder, not to a name of it: a second drive letter
// for the folder, a network path, its short 8.3 name or a link to it all
// meet the one lock.
#pragma once
#include <cstdint>
#include <string>

#include "core/file_identity.h"

namespace core {

// The name of the lock of the folder the file system knows as `folder`.
std::string InstanceLockName(const FileIdentity& folder);
// The name of the lock of a folder that cannot be identified: the same for
// every spelling of its full path that differs only in letter case.
std::string InstanceLockName(const std::string& full_folder_path);

// The lock name of a program folder given by any path to it: its identity's,
// and only for a folder that cannot be opened, its full path's.
std::string FolderLockName(const std::string& program_folder);

// The lock of a program folder as its taker holds it: released when the
// object goes (and by the system when the process ends, however it ends).
// On Windows a named mutex; natively an advisory lock on the folder.
class InstanceLock {
 public:
  InstanceLock() = default;  // holds nothing, refuses nothing
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another instance held the lock: this one must end before doing
  // anything else.
  explicit operator bool() const { return !refused_; }

 private:
  friend InstanceLock AcquireInstanceLock(const std::string& program_folder);
  static InstanceLock Refused();
  void Release();

  bool refused_ = false;
  // The mutex's handle or the folder's descriptor; kNone when nothing is held
  // (refused, or the lock could not be made at all: the caller then finds out
  // for itself what is wrong with the folder).
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t held_ = kNone;
};

// Takes the lock of the program folder for as long as the returned object
// lives; see InstanceLock's bool for whether another instance holds it.
InstanceLock AcquireInstanceLock(const std::string& program_folder);

}  // namespace core
