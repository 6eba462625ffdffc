// Scratch folders and whole-file helpers that every test folder shares.
#pragma once
#include <string>

namespace test {

// A fresh folder under the system's temporary folder, named after the
// process and a serial so that tests running side by side never meet;
// removed with its content at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& leaf = "scratch");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // A file in the folder.
  std::string file(const std::string& name) const { return path + name; }

  const std::string path;  // with its trailing separator
};

bool MakeDir(const std::string& path);  // the name may hold Shift-JIS bytes
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);  // "<missing>" when absent
bool Exists(const std::string& path);

}  // namespace test
