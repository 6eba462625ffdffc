/*
 * Gives each ScratchFolder a path under the system's temporary folder made of the process id, a
 * per-process serial and the leaf, ending in the platform's separator. The constructor clears that
 * path and then makes the folder, and the destructor removes it again. Removal goes through a wide
 * path on Windows so that ANSI bytes in a name still match.
 */
#include "tests/support/test_files.h"

#include <cstdio>
#include <filesystem>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace test {
namespace {

#if defined(_WIN32)
constexpr char kSeparator = '\\';
unsigned long ProcessId() { return GetCurrentProcessId(); }
#else
constexpr char kSeparator = '/';
unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }
#endif

std::string FreshFolderPath(const std::string& leaf) {
  // Two folders with the same leaf get different paths, e.g. tovaro-1234-1-scratch/ and then
  // tovaro-1234-2-scratch/.
  static int serial = 0;
  std::string base = std::filesystem::temp_directory_path().string();
  // The temporary folder may come with or without a trailing separator, so one is added only when
  // it is missing.
  if (base.back() != kSeparator) base += kSeparator;
  return base + "tovaro-" + std::to_string(ProcessId()) + "-" + std::to_string(++serial) + "-" + leaf +
         kSeparator;
}

// A path of ANSI bytes for std::filesystem, which would read a narrow string
// in another code set on Windows and miss a folder with a Japanese name.
std::filesystem::path FileSystemPath(const std::string& bytes) {
#if defined(_WIN32)
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return wide;
#else
  return bytes;
#endif
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(FileSystemPath(path), ignored);
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& leaf) : path(FreshFolderPath(leaf)) {
  // Whatever an earlier process with the same id left here goes first, so the folder starts empty.
  RemoveTree(path);
  MakeDir(path);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path); }

bool MakeDir(const std::string& path) {
#if defined(_WIN32)
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
#else
  return mkdir(path.c_str(), 0755) == 0;
#endif
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string ReadFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  std::string bytes;
  char chunk[4096];
  // Appends 4096-byte chunks until fread returns 0, which happens at end of file or on a read
  // error.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
  std::fclose(f);
  return bytes;
}

bool Exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace test
