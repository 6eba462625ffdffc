/*
 * Splits Windows paths into parts at backslashes and joins them again, which gives a path's file
 * name and folder. FindChar from the SJIS helpers finds only backslashes that stand as characters
 * of their own.
 */
#include "path.h"

#include "sjis_text.h"

namespace core {

// Always returns at least one part: "a" gives {"a"} and "a\\" gives {"a", ""}.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = FindChar(path, '\\', start)) != kNoPos; start = cut + 1)
    parts.emplace_back(path.substr(start, cut - start));
  parts.emplace_back(path.substr(start));
  return parts;
}

std::string JoinPath(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  return out;
}

// Because SplitPath returns at least one part, back and pop_back always have an element.
std::string FileNameOf(std::string_view path) { return SplitPath(path).back(); }

std::string FolderOf(std::string_view path) {
  std::vector<std::string> parts = SplitPath(path);
  // "C:\\dir\\x.txt" gives "C:\\dir", and a bare name gives "".
  parts.pop_back();
  return JoinPath(parts);
}

std::string WithTrailingBackslash(std::string_view folder) {
  std::string out(folder);
  if (!EndsWithChar(out, '\\')) out += '\\';
  return out;
}

}  // namespace core
