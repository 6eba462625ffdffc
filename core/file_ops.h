// The few file operations of the start-up sequence.
#pragma once
#include <string>

namespace core {

bool FileExists(const std::string& path);
// Creates the file empty when it does not exist yet.
bool EnsureFileExists(const std::string& path);

// Whether a new file can be made in `folder` (ending in a backslash): tried
// with a file of its own that goes again at once, so nothing is left behind.
bool FolderWritable(const std::string& folder);

// Whether two paths name the same file: the same full path, compared without
// regard to letter case, or (when both exist) the same file on the same volume.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace core
