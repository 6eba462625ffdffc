// Makes a folder the working folder for a while.
#pragma once
#include <string>

#include "core/file_system.h"

namespace core {

// Makes `dir` the working folder while it lives, then goes back.
class WorkingFolder {
 public:
  WorkingFolder(const FileSystem& files, const std::string& dir);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  bool entered() const { return entered_; }

 private:
  const FileSystem& files_;
  std::string previous_;
  bool entered_ = false;
};

}  // namespace core
