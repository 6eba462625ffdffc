// Scratch folders and whole-file helpers for the core tests.
#pragma once
#include <string>

namespace test {

// A fresh folder under the system's temporary folder; removed with its content.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The folder with its trailing separator.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool MakeDir(const std::string& path);  // the name may hold Shift-JIS bytes
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);  // "<missing>" when absent
bool Exists(const std::string& path);

}  // namespace test
