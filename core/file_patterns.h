// File-name patterns, and removing the files of a folder that match one.
#pragma once
#include <string>

#include "core/file_system.h"

namespace core {

// File-name pattern with "?" for exactly one character; letters compare
// without regard to case, as file names do on Windows.
bool NameMatches(const std::string& name, const std::string& pattern);

// Deletes every file of `dir` whose name matches `pattern`.
void RemoveMatchingFiles(const FileSystem& files, const std::string& dir, const std::string& pattern);

}  // namespace core
