// Natively the program folder itself is the lock: an advisory lock on the
// folder, held through a descriptor kept open while the lock is held, so
// that the system lets go of it when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/instance_lock.h"

namespace core {

InstanceLock AcquireInstanceLock(const std::string& program_folder) {
  InstanceLock lock;
  const int folder = open(program_folder.empty() ? "." : program_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return lock;  // no folder to work in: the caller finds that out itself
  if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
    close(folder);
    return InstanceLock::Refused();
  }
  lock.held_ = folder;
  return lock;
}

void InstanceLock::Release() {
  if (held_ != kNone) close(static_cast<int>(held_));  // closing the descriptor lets go of the lock
  held_ = kNone;
}

}  // namespace core
