// Natively the program folder itself is the lock: an advisory lock on the
// folder, held through a descriptor kept open for the rest of the run, so
// that the system lets go of it when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/instance_lock.h"

namespace core {

bool AcquireInstanceLock(const std::string& program_folder) {
  static int held = -1;
  if (held >= 0) return true;
  const int folder = open(program_folder.empty() ? "." : program_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return true;  // no folder to work in: the caller finds that out itself
  if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
    close(folder);
    return false;
  }
  held = folder;
  return true;
}

}  // namespace core
