/*
 * Makes a folder the working folder for the object's lifetime; the destructor re-enters the
 * previous one, but only after a successful entry.
 */
#include "core/working_folder.h"

namespace core {

WorkingFolder::WorkingFolder(const FileSystem& files, const std::string& dir)
    : files_(files), previous_(files.CurrentFolder()) {
  if (previous_.empty()) return;  // nowhere to go back to
  // An empty dir counts as entered without changing folders.
  entered_ = dir.empty() || files_.EnterFolder(dir);
}

WorkingFolder::~WorkingFolder() {
  if (entered_) files_.EnterFolder(previous_);
}

}  // namespace core
