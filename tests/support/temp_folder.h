// A fresh folder for one test, removed afterwards.
#pragma once
#include <filesystem>
#include <random>
#include <string>

// Makes a folder named after one random number under the system's temporary folder when built, and
// removes it with its content when destroyed, ignoring any error.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("hamlog_test_" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
