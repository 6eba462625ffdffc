// Paths as Windows writes them, cut only at backslashes that are characters
// of their own (never the second byte of a Japanese character).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::vector<std::string> SplitPath(std::string_view path);
std::string JoinPath(const std::vector<std::string>& parts);
// The last part of the path, and the parts before it joined (no trailing backslash).
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);
// The folder with exactly one trailing backslash added when it has none.
std::string WithTrailingBackslash(std::string_view folder);

}  // namespace core
