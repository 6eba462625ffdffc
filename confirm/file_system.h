// The few file-system operations the build needs, on paths held as ANSI
// (Shift-JIS) bytes. One implementation per platform.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace confirm {

bool FileExists(const std::string& path);
// Anything at `path`: a file, a folder, a pipe, or a link (even one whose
// target is gone), looked at without opening it.
bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
bool RemoveFile(const std::string& path);
// Moves `from` over `to`, replacing `to` in one step where the platform can.
bool MoveFileOver(const std::string& from, const std::string& to);
// Creates the folder (its parent must exist); true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Creates `path` for writing ("wb") only when nothing is there: never
// through a link or over a file someone else made meanwhile. nullptr when it
// cannot.
std::FILE* OpenNewFile(const std::string& path);
// Opens `path` for reading ("rb") only when it is a plain file; a folder, a
// pipe or a device gives nullptr, and a pipe with no writer never makes it
// wait.
std::FILE* OpenPlainFile(const std::string& path);
// Pushes what was written to `file` down to the disk.
bool FlushToDisk(std::FILE* file);
// Makes the renames and removals in folder `dir` durable where the platform
// needs it.
void SyncFolder(const std::string& dir);

// Makes `dir` the working folder while it lives, then goes back.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& dir);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  bool entered() const { return entered_; }

 private:
  std::string previous_;
  bool entered_ = false;
};

// Names (not paths) of the plain files in `dir` (a folder path ending in its
// separator).
std::vector<std::string> ListFileNames(const std::string& dir);

// File-name pattern with "?" for exactly one character; letters compare
// without regard to case, as file names do on Windows.
bool NameMatches(const std::string& name, const std::string& pattern);

// Deletes every file of `dir` whose name matches `pattern`.
void RemoveMatchingFiles(const std::string& dir, const std::string& pattern);

}  // namespace confirm
