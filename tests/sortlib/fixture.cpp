/*
 * Holds the helpers the sort tests share. They find the engine's entry point, either linked in or
 * loaded once from the DLL, and call it with a writable copy of the command and a message buffer
 * guarded past its end. They read and write test files as raw bytes through the C library.
 * SortTest::SetUp makes a fresh scratch folder the current directory and clears TMP; TearDown goes
 * back and deletes it, so relative names in the other helpers point into that folder.
 */
#include "tests/sortlib/fixture.h"
#include "core/names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <random>
#include <sstream>

#if defined(RANKEL_TEST_DLL)
#include <windows.h>
#endif

namespace sorttest {
RankelFn entry() {
#if defined(RANKEL_TEST_DLL)
  // The lambda runs only once; a failed load or a missing export stays cached as nullptr, and run
  // reports it on every call.
  static RankelFn fn = [] {
    HMODULE dll = LoadLibraryA(names::kRankelDll);
    return dll ? reinterpret_cast<RankelFn>(GetProcAddress(dll, "rankel")) : nullptr;
  }();
  return fn;
#else
  return &rankel;
#endif
}

namespace {

constexpr int kGuard = 64;
constexpr char kGuardByte = '\x5A';

}  // namespace

Result run(const std::string& command, const std::string& prefill) {
  RankelFn fn = entry();
  EXPECT_NE(fn, nullptr) << "RANKEL32.DLL or its export rankel not found";
  if (fn == nullptr) return {};
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  // kRankelMessageSize bytes for the message, then kGuard bytes of kGuardByte; any guard byte that
  // changes means the engine wrote past its area.
  std::vector<char> buffer(kRankelMessageSize + kGuard, kGuardByte);
  // Copies prefill with its terminator, so prefill plus one byte must fit in the buffer.
  std::memcpy(buffer.data(), prefill.c_str(), prefill.size() + 1);
  Result r;
  r.code = fn(line.data(), buffer.data());
  for (int i = kRankelMessageSize; i < kRankelMessageSize + kGuard; ++i)
    EXPECT_EQ(buffer[i], kGuardByte) << "message buffer overrun for: " << command;
  // The message ends at the first NUL inside the message area; without one, message stays empty
  // and the test fails.
  const void* end = std::memchr(buffer.data(), '\0', kRankelMessageSize);
  EXPECT_NE(end, nullptr) << "message not terminated for: " << command;
  if (end != nullptr) r.message.assign(buffer.data(), static_cast<size_t>(static_cast<const char*>(end) - buffer.data()));
  return r;
}

// Through the C library, so that names are bytes in the ANSI code page as
// they are for the engine.
std::string read_file(const std::string& name) {
  std::string bytes;
  if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
    char chunk[65536];
    // A file that cannot be opened gives the same empty string as an empty file.
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
    std::fclose(f);
  }
  return bytes;
}

bool file_exists(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f != nullptr) std::fclose(f);
  return f != nullptr;
}

std::string descending(int n) {
  std::string text;
  for (int i = n - 1; i >= 0; --i) {
    char line[16];
    // descending(3) gives "000002\r\n000001\r\n000000\r\n".
    std::snprintf(line, sizeof line, "%06d\r\n", i);
    text += line;
  }
  return text;
}

void write_file(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  ASSERT_NE(f, nullptr) << name;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  // Text after the last CR LF is still a line: "a\r\nb" gives {"a","b"}, but "a\r\n" gives only
  // {"a"}.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void set_tmp(const std::string& value) {
#if defined(_WIN32)
  _putenv(("TMP=" + value).c_str());
#else
  setenv("TMP", value.c_str(), 1);
#endif
}

void SortTest::SetUp() {
  static int counter = 0;
  // A tag of this run, so that runs of two build trees at once never share a folder.
  static const unsigned run = std::random_device{}();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::ostringstream name;
  // The counter separates repeated runs of one test name within a process.
  name << "rankel_" << run << '_' << info->name() << '_' << ++counter;
  // Taken once: the tests change TMP.
  static const std::filesystem::path base = std::filesystem::temp_directory_path();
  dir_ = base / name.str();
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  home_ = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  // With TMP cleared, work files go to the current directory, which is the scratch folder.
  set_tmp("");
}

void SortTest::TearDown() {
  // Leaves the folder first, so the folder being removed is not the current directory.
  std::filesystem::current_path(home_);
  std::filesystem::remove_all(dir_);
}

std::vector<std::string> SortTest::files() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  // Sorted so that listings taken before and after a run compare equal when nothing changed.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace sorttest
