// Runs the sort engine the way its callers do: natively through the static
// library, in the Windows build through RANKEL32.DLL loaded by name.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sortlib/rankel.h"

namespace sorttest {

// The entry point under test.
RankelFn entry();

struct Result {
  int code = -1;
  std::string message;  // Shift-JIS, as the engine wrote it
};

// Calls the entry point with a copy of `command`. Fails the test if the
// engine writes past the kRankelMessageSize bytes of the message buffer or leaves it
// unterminated. `prefill` is what the caller puts in the buffer first.
Result run(const std::string& command, const std::string& prefill = "");

std::string read_file(const std::string& name);
void write_file(const std::string& name, const std::string& bytes);
bool file_exists(const std::string& name);
std::vector<std::string> split_lines(const std::string& text);  // at CR LF
// n six-digit lines counting down to 000000, each ending in CR LF.
std::string descending(int n);

// Sets the environment variable TMP where the engine reads it.
void set_tmp(const std::string& value);

// Each test runs in a scratch folder of its own as the current directory,
// and names its files relative to it: natively an absolute path would begin
// with '/' and be taken for an option. TMP is empty, so work files are made
// there too.
class SortTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string path(const std::string& name) const { return name; }
  std::vector<std::string> files() const;  // names in the scratch folder, sorted
  std::filesystem::path dir_;
  std::filesystem::path home_;
};

}  // namespace sorttest
