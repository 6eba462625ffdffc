/*
 * Fakes the confirm tests run against, each kept in a function-local static shared by every test
 * in the process. SetLog fills the fake logbook that the fake host calls read: THW_read stores a
 * 1-based record number and ThwString returns one field of that record. FakeRankel takes a command
 * that quotes an input and an output file and writes the input's lines sorted. Harness wires a
 * build context to these fakes and resets the engine, while WriteLogbook writes a real logbook
 * file instead.
 */
#include "tests/confirm/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "confirm/file_system.h"
#include "substitute/database.h"

namespace confirm_test {

FakeLog& TheFakeLog() {
  static FakeLog log;
  return log;
}

const std::vector<Qso>& FixtureLog() {
  static const std::vector<Qso> log = {
      {"JA1ABC", "7.025", "CW", "1001  ", "J *"},  // 500A and 1001, 7 MHz CW, confirmed
      {"JA1ABC", "7.030", "CW", "1001  ", "J  "},  // the same, worked only
      {"JA1XYZ", "14.2", "SSB", "10    ", "   "},  // 500A and 10, 14 MHz SSB, worked
      {"K1ABC", "14.025", "CW", "601A  ", "J *"},
      {"K1ABC", "21.2", "J3E", "601A  ", "  "},    // 21 MHz SSB, marks two long
      {"W1AW", "21.25", "SSB", "601A  ", "JN*"},   // issued mark N: skipped
      {"VK2ABC", "10450", "FM", "779A  ", "J *"},  // band 16: never saved
      {"VK2ABC", "4.5", "CW", "779A  ", "J *"},    // no band
      {"VK3ABC", "3.5", "USB", "779A  ", "J *"},   // no mode
      {"7K1AAA", "1.9", "CW", "11", "J *"},        // short code from the library
      {"K1ABC", "28.5", "RTTY", "1001  ", "J  "},  // DX line under 1001: no such entity
      {"JA1ABC", "7.0", "CW", "", "J *"},          // no code
      {"VK2ABC", "1.9/3.5", "CW", "779A  ", "J *"},
      {"VK2ABC", "50.1", "SSTV", "779A  ", "J"},  // issued position empty: skipped
      {"JA1XYZ", "14.3", "SSB", "10    ", "   "},
      {"8J1RL", "144.1", "FM", "1001", "J *"},
  };
  return log;
}

void SetLog(const std::vector<Qso>& qsos) {
  FakeLog& log = TheFakeLog();
  // Clearing the whole log, calls and current record included, keeps an earlier test's calls out
  // of the next test's checks.
  log = {};
  for (const Qso& q : qsos) {
    std::array<std::string, 14> r;
    // Every field starts as a placeholder from f1 to f14. The QSO fills fields 1, 6, 7, 8 and 10,
    // since ThwString reads field N at index N - 1.
    for (int f = 0; f < 14; ++f) r[f] = "f" + std::to_string(f + 1);
    r[0] = q.call;
    r[5] = q.frequency;
    r[6] = q.mode;
    r[7] = q.code;
    r[9] = q.marks;
    log.records.push_back(r);
  }
}

namespace {

int32_t HOST_CALL DbfOpen(const char*, void*) {
  // The comma operator logs the call and then returns 0, success for every open and close.
  return TheFakeLog().calls.push_back("dbf_open"), 0;
}
int32_t HOST_CALL DbfRcount(void*) {
  TheFakeLog().calls.push_back("dbf_rcount");
  return static_cast<int32_t>(TheFakeLog().records.size());
}
int32_t HOST_CALL DbfClose(void*) { return TheFakeLog().calls.push_back("dbf_close"), 0; }
int32_t HOST_CALL HamlogOpen(int32_t, void*, const char*, int32_t) {
  return TheFakeLog().calls.push_back("HamlogOpen"), 0;
}
int32_t HOST_CALL HamlogClose(void*, int32_t) {
  return TheFakeLog().calls.push_back("HamlogClose"), 0;
}
// ThwString reads records.at(current - 1), so a record number outside 1 to the record count makes
// at throw std::out_of_range.
int32_t HOST_CALL ThwRead(void*, int32_t r, int32_t) {
  TheFakeLog().current = r;
  return 0;
}
int32_t HOST_CALL ThwString(char* out, void*, int16_t field) {
  const FakeLog& log = TheFakeLog();
  std::string text = log.records.at(log.current - 1).at(field - 1);
  // The text is cut to leave room for the terminating NUL, which memcpy copies along with it.
  text.resize(std::min<std::size_t>(text.size(), host::kTextBufferSize - 1));
  std::memcpy(out, text.c_str(), text.size() + 1);
  return 0;
}

}  // namespace

const host::HostApi& FakeHostApi() {
  // The table is built once. Only these seven calls are set; the rest keep what HostApi's default
  // construction gives them.
  static host::HostApi api = [] {
    host::HostApi a;
    a.dbf_open = DbfOpen;
    a.dbf_rcount = DbfRcount;
    a.dbf_close = DbfClose;
    a.HamlogOpen = HamlogOpen;
    a.HamlogClose = HamlogClose;
    a.THW_read = ThwRead;
    a.ThwString = ThwString;
    return a;
  }();
  return api;
}

FakeEngine& TheFakeEngine() {
  static FakeEngine engine;
  return engine;
}

int32_t RANKEL_CALL FakeRankel(char* command, char* message) {
  FakeEngine& engine = TheFakeEngine();
  engine.commands.push_back(command);
  // The command was already copied into commands, so overwriting the caller's buffer with '#'
  // leaves the copy parsed below intact.
  std::memset(command, '#', std::strlen(command));  // the real engine cuts it up too
  // busy_answers is spent before anything else, and the message is left untouched on a busy
  // answer.
  if (engine.busy_answers > 0) {
    --engine.busy_answers;
    return kRankelBusy;
  }
  std::snprintf(message, kRankelMessageSize, "%s", engine.message.c_str());
  // A nonzero result fails after the message is copied, without touching any file.
  if (engine.result != 0) return engine.result;

  std::string cmd = engine.commands.back();
  std::vector<std::string> paths;
  // The quoted texts are collected in order: the first is the input file and the second the
  // output. at() throws if the command quotes fewer than two.
  for (std::size_t open = cmd.find('\''); open != std::string::npos;) {
    std::size_t close = cmd.find('\'', open + 1);
    paths.push_back(cmd.substr(open + 1, close - open - 1));
    open = cmd.find('\'', close + 1);
  }
  // A missing input sorts as empty and produces an empty output file.
  std::istringstream in(Exists(paths.at(0)) ? ReadFile(paths.at(0)) : "");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);  // keeps the CR
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    // Keys are characters 2 to 21 of each line. A shorter line yields a shorter key, and
    // stable_sort keeps equal keys in input order.
    return a.substr(1, 20) < b.substr(1, 20);
  });
  std::string out;
  // Each line kept its CR, so adding LF restores CR LF endings.
  for (const std::string& line : lines) out += line + "\n";
  WriteFile(paths.at(1), out);
  return 0;
}

void WriteLogbook(const std::string& hdb_path, const std::vector<Qso>& qsos) {
  hamlog::LogWriter writer;
  std::string error;
  confirm::RemoveFile(hdb_path);
  // ASSERT in a void function returns at the first failure, leaving the logbook unfinished.
  ASSERT_TRUE(writer.open(hdb_path, &error)) << error;
  for (const Qso& q : qsos) {
    hamlog::Record r;
    // The Qso fields go to the same field numbers SetLog uses, and the date and time are fixed.
    r.field[1] = q.call;
    r.field[2] = "2024/01/02";
    r.field[3] = "1234J";
    r.field[6] = q.frequency;
    r.field[7] = q.mode;
    r.field[8] = q.code;
    r.field[10] = q.marks;
    ASSERT_TRUE(writer.add(r, &error)) << error;
  }
  ASSERT_TRUE(writer.finish(&error)) << error;
}

std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("TOVARO_SOURCE_DIR");
  // Without TOVARO_SOURCE_DIR the path is relative to the current directory.
  return std::string(root ? root : ".") + "/tests/confirm/fixture/" + name;
}

void CopyFixture(const std::string& name, const std::string& folder, const std::string& as) {
  WriteFile(folder + (as.empty() ? name : as), ReadFile(FixturePath(name)));
}

// The host handle points into this Harness's own arrays and the callbacks capture this, so the
// context is valid only while this object lives at this address.
Harness::Harness(const std::string& app_dir) : ctx{state, {}, {}, {}, {}, {}, {}, nullptr, {}, {}, {}, {}} {
  state.app_dir = app_dir;
  state.hdb_path = app_dir + "Hamlog.hdb";
  // The logbook path is created as an empty file, so it exists.
  WriteFile(state.hdb_path, "");
  ctx.host = {&FakeHostApi(), db_work.data(), record_buffer.data()};
  ctx.bind_rankel = [](std::string&) -> RankelFn { return &FakeRankel; };
  ctx.pump_messages = [this] { ++pumps; };
  ctx.message_box = [this](const std::string& text) { boxes.push_back(text); };
  // The engine is reset so that busy answers or a result set by an earlier test do not reach this
  // one; the fake log is not reset here.
  TheFakeEngine() = {};
}

}  // namespace confirm_test
