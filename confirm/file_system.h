// The few file-system operations the build needs, on paths held as ANSI
// (Shift-JIS) bytes. One implementation per platform.
#pragma once
#include <string>
#include <vector>

namespace confirm {

bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);
// Moves `from` over `to`, replacing `to` in one step where the platform can.
bool MoveFileOver(const std::string& from, const std::string& to);
// Creates the folder (its parent must exist); true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Names (not paths) of the plain files in `dir` (a folder path ending in its
// separator).
std::vector<std::string> ListFileNames(const std::string& dir);

// File-name pattern with "?" for exactly one character; letters compare
// without regard to case, as file names do on Windows.
bool NameMatches(const std::string& name, const std::string& pattern);

// Deletes every file of `dir` whose name matches `pattern`.
void RemoveMatchingFiles(const std::string& dir, const std::string& pattern);

}  // namespace confirm
