// The few file operations of the start-up sequence.
#pragma once
#include <string>

namespace core {

bool FileExists(const std::string& path);
// Creates the file empty when it does not exist yet.
bool EnsureFileExists(const std::string& path);

}  // namespace core
