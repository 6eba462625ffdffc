// Paths as Windows writes them, cut only at separators that are characters of
// their own (never the second byte of a Japanese character).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace sjis {

// The parts between backslashes; a path without one is a single part.
inline std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = FindChar(path, '\\', start)) != kNoPos; start = cut + 1)
    parts.emplace_back(path.substr(start, cut - start));
  parts.emplace_back(path.substr(start));
  return parts;
}

inline std::string JoinPath(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  return out;
}

// The last part of the path, and the parts before it joined (no trailing backslash).
inline std::string FileNameOf(std::string_view path) { return SplitPath(path).back(); }
inline std::string FolderOf(std::string_view path) {
  std::vector<std::string> parts = SplitPath(path);
  parts.pop_back();
  return JoinPath(parts);
}

// The folder with exactly one trailing backslash added when it has none.
inline std::string WithTrailingBackslash(std::string_view folder) {
  std::string out(folder);
  if (!EndsWithChar(out, '\\')) out += '\\';
  return out;
}

// The folder part of a path up to and including its last separator ("\", "/"
// or a drive's ":"), "" when it has none: for paths that may be native too.
inline std::string FolderWithSeparator(std::string_view path) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < path.size(); i += CharLength(path, i))
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') cut = i + 1;
  return std::string(path.substr(0, cut));
}

}  // namespace sjis
