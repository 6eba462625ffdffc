// Test fixtures for the build: an in-memory logbook behind the library's
// call table, a sort engine that sorts like the real one, and a recorder for
// message boxes; scratch folders and files come from tests/support.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "confirm/build_context.h"
#include "tests/support/test_files.h"

namespace confirm_test {

// One QSO: call, frequency, mode, entity code, QSL marks (the fields the
// export reads; the others are filled with plain text).
struct Qso {
  std::string call, frequency, mode, code, marks;
};

// The fixture log of the hand-written status files (skip mark QSL_S_moji "N").
const std::vector<Qso>& FixtureLog();

// The logbook every fake library call reads; calls are logged by name.
struct FakeLog {
  std::vector<std::array<std::string, 14>> records;
  std::vector<std::string> calls;
  int current = 0;
};
FakeLog& TheFakeLog();
void SetLog(const std::vector<Qso>& qsos);
const host::HostApi& FakeHostApi();

// The sort: every line of the input in ascending byte order of characters
// 2 to 21, ties in input order. It answers busy `busy_answers` times first,
// then `result` (0 sorts, anything else fails with `message`).
struct FakeEngine {
  int busy_answers = 0;
  int result = 0;
  std::string message = "  ソート終了 ";
  std::vector<std::string> commands;  // as received
};
FakeEngine& TheFakeEngine();
int32_t RANKEL_CALL FakeRankel(char* command, char* message);

// Writes the QSOs as a real logbook file of the substitute logbook (the
// fixture log when none are given).
void WriteLogbook(const std::string& hdb_path, const std::vector<Qso>& qsos = FixtureLog());

using test::Exists;
using test::ReadFile;
using test::ScratchFolder;
using test::WriteFile;

std::string FixturePath(const std::string& name);  // tests/confirm/fixture/name
void CopyFixture(const std::string& name, const std::string& folder, const std::string& as = "");

// Settings, paths, status tables and context over the fakes, for a program
// folder.
struct Harness {
  explicit Harness(const std::string& app_dir);
  core::Settings settings;
  core::SnapshotPaths paths;
  confirm::StatusTables tables;
  std::array<char, host::kDbWorkSize> db_work{};
  std::array<char, host::kRecordBufferSize> record_buffer{};
  std::vector<std::string> boxes;  // message box texts
  int pumps = 0;
  confirm::BuildContext ctx;
};

}  // namespace confirm_test
