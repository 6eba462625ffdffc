// A full disk, for real: `body` runs in a child process in which folder
// `dir` is a fresh file system (tmpfs in a private mount namespace) of
// `bytes` bytes, gone again when the child ends. Native only; it needs the
// right to make mount namespaces (root).
#pragma once
#if !defined(_WIN32)
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace test {

// What OnSmallDisk answers when no small file system can be made here.
inline constexpr int kNoSmallDisk = 77;

// The child's exit code: what `body` returned (0 to 76), or kNoSmallDisk.
inline int OnSmallDisk(const std::string& dir, long bytes, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return kNoSmallDisk;
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      _exit(kNoSmallDisk);
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) _exit(kNoSmallDisk);
    const int result = body();
    std::fflush(nullptr);
    _exit(result);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Fills the file system of `dir` up to `left` free bytes or fewer with the
// file `dir` + "/filler".
inline void FillDisk(const std::string& dir, long left) {
  const std::string path = dir + "/filler";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  static const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
  }
  std::fclose(f);
  // Give back what should stay free.
  f = std::fopen(path.c_str(), "rb");
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  if (truncate(path.c_str(), size > left ? size - left : 0) != 0) return;
}

}  // namespace test
#endif
