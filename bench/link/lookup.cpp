// What the logbook waits for when its entry changes: the status lookup, the
// index scan and the painting of the grid, for given call signs of a built
// program folder. Each lookup runs twice: against the logbook library, which
// gives the whole time, and against a tape of that library's answers played
// back from memory, which gives Tovaro's own time (classification, sorting
// the worked keys, the status lookup, painting). The library's share is the
// difference, so no clock is read inside the tens of thousands of library
// calls.
//   link_lookup_bench PROGRAM_FOLDER CALL...
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <time.h>
#include <cstdio>
#include <string>
#include <vector>

#include "confirm/program_context.h"
#include "confirm/status_files.h"
#include "confirm/status_lookup.h"
#include "core/entry_watcher.h"
#include "core/host_binding.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "status/call_scan.h"
#include "status/special_lookup.h"
#include "text/sjis.h"

namespace {

// Monotonic nanoseconds (the project's character set rules out <chrono> here).
long long Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

const host::HostApi* real = nullptr;

// The library's answers to one lookup, in the order asked: every call's
// result, and the text of each ThwString after a byte holding its length, NUL
// included, one after another. Kept compact, so that playing them back costs
// about what reading them from a record buffer would.
struct Tape {
  std::vector<int32_t> results;
  std::string texts;
  std::size_t next_result = 0, next_text = 0;

  void Rewind() { next_result = next_text = 0; }
};
Tape tape;

// Recording: the real call, its answer kept.
#define RECORDED_CALL(library, name, params)                                          \
  template <typename... Args>                                                          \
  int32_t HOST_CALL Recorded_##name(Args... args) {                                    \
    tape.results.push_back(real->name(args...));                                       \
    return tape.results.back();                                                        \
  }
HOST_CALLS(RECORDED_CALL)
#undef RECORDED_CALL

int32_t HOST_CALL RecordedThwString(char* destination, void* record_buffer, int16_t field) {
  tape.results.push_back(real->ThwString(destination, record_buffer, field));
  const std::size_t size = std::strlen(destination) + 1;  // at most the 256 of the buffer
  tape.texts.push_back(static_cast<char>(size - 1));
  tape.texts.append(destination, size);
  return tape.results.back();
}

// Playing back. The lookup makes no other call that writes a text.
#define PLAYED_CALL(library, name, params)                                            \
  template <typename... Args>                                                          \
  int32_t HOST_CALL Played_##name(Args...) {                                           \
    return tape.results[tape.next_result++];                                           \
  }
HOST_CALLS(PLAYED_CALL)
#undef PLAYED_CALL

int32_t HOST_CALL PlayedThwString(char* destination, void*, int16_t) {
  const char* text = tape.texts.data() + tape.next_text;
  const std::size_t size = static_cast<unsigned char>(text[0]) + std::size_t{1};
  std::memcpy(destination, text + 1, size);
  tape.next_text += 1 + size;
  return tape.results[tape.next_result++];
}

enum class TapeUse { kRecord, kPlay };

host::HostApi TapeApi(TapeUse use) {
  host::HostApi api;
#define SET_TAPED(library, name, params) \
  if (use == TapeUse::kRecord)           \
    api.name = &Recorded_##name;         \
  else                                   \
    api.name = &Played_##name;
  HOST_CALLS(SET_TAPED)
#undef SET_TAPED
  api.ThwString = use == TapeUse::kRecord ? &RecordedThwString : &PlayedThwString;
  return api;
}

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }

// The first QSO of the call, as the entry the operator would type.
bool TypeEntryOf(const std::string& call, const host::LogbookSession& link, const core::SnapshotPaths& paths,
                 hostlink::Entry& entry) {
  const host::HostApi& api = *real;
  api.SetDbsShare(host::kShareMode);
  api.idx_open(paths.snapshot_dx0.c_str(), link.index_work);
  api.HamlogOpen(host::kOpenDefault, link.record_buffer, paths.snapshot_hdb.c_str(), host::kNoOptions);
  const int32_t number = api.idx_search(link.index_work, status::CallKey(call).c_str(), host::kIndexKeyWidth);
  auto field = [&](int f) {
    char text[host::kTextBufferSize + 1] = "";
    api.ThwString(text, link.record_buffer, static_cast<int16_t>(f));
    return host::TextOf(text, true);
  };
  if (number > 0) api.THW_read(link.record_buffer, number, host::kReadByNumber);
  entry.call = call;
  entry.freq = field(vocab::kFrequency);
  entry.code = field(vocab::kEntityCode);
  entry.band_mhz = hostlink::IntegerMhzText(entry.freq);
  entry.mode = vocab::ModeGroupOrText(field(vocab::kMode), vocab::ModeGroups{});
  api.HamlogClose(link.record_buffer, host::kNoOptions);
  api.idx_close(link.index_work);
  return number > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || chdir(argv[1]) != 0) {
    std::fputs("usage: link_lookup_bench PROGRAM_FOLDER CALL...\n", stderr);
    return 2;
  }
  core::Settings settings;
  core::SnapshotPaths paths;
  confirm::StatusTables tables;
  paths.app_dir = "./";
  core::LoadSettings(paths.app_dir, settings);
  paths.hdb_read_path = settings.hdb_path;
  paths.snapshot_hdb = settings.hdb_path;
  paths.snapshot_dx0 = sjis::ReplaceAll(settings.hdb_path, ".hdb", ".dx0");
  confirm::ProgramResources program;
  confirm::BuildContext context = confirm::ProgramContext(settings, paths, tables, program);
  if (!confirm::LoadStatusFiles(context)) {
    std::fputs("link_lookup_bench: no status files; build the folder first\n", stderr);
    return 1;
  }
  real = &program.logbook.Library();
  host::WorkAreas& work = program.logbook.Work();
  const host::HostApi recording = TapeApi(TapeUse::kRecord), playing = TapeApi(TapeUse::kPlay);
  const status::SpecialTables no_special_calls;
  hostlink::Entry entry;  // the entry typed
  status::LookupState looked_up;
  constexpr int kRuns = 31;

  // One lookup as the entry watcher runs it: status lookup, then the scan
  // and paint; returns the nanoseconds taken.
  auto lookup = [&](const host::HostApi& api) {
    const host::LogbookSession link = host::SessionOver(&api, work);
    status::MainView view;
    status::CallView call_view;
    const status::ScanSource source{link, paths, settings, program.mode_groups};
    const long long start = Now();
    const bool dx = vocab::IsDxCode(entry.code);
    if (dx)
      confirm::ShowStatus(vocab::EntityKind::kDx, entry, tables, looked_up, view);
    else
      confirm::ShowStatus(vocab::EntityKind::kJa, entry, tables, looked_up, view);
    status::SpecialLookup(dx ? vocab::EntityKind::kDx : vocab::EntityKind::kJa, entry, source, looked_up,
                          no_special_calls, view, call_view);
    return Now() - start;
  };
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };

  std::printf("%-10s %6s %7s %10s %10s %10s\n", "call", "keys", "calls", "whole_ms", "library_ms", "own_ms");
  for (int i = 2; i < argc; ++i) {
    const std::string call = argv[i];
    if (!TypeEntryOf(call, host::SessionOver(real, work), paths, entry)) {
      std::printf("%-10s not in the index\n", call.c_str());
      continue;
    }
    tape = Tape();
    lookup(recording);
    const int keys = status::ScanCall({host::SessionOver(real, work), paths, settings, program.mode_groups}, call).worked_keys.Total();
    std::vector<double> whole, own;
    for (int run = 0; run < kRuns; ++run) {
      whole.push_back(Ms(lookup(*real)));
      tape.Rewind();
      own.push_back(Ms(lookup(playing)));
    }
    const double w = median(whole), o = median(own);
    std::printf("%-10s %6d %7zu %10.3f %10.3f %10.3f\n", call.c_str(), keys, tape.results.size(), w, w - o, o);
  }
  std::puts("keys: worked keys painted; calls: library calls per lookup");
  std::puts("own: the lookup with the library's answers played back from memory; library = whole - own");
  return 0;
}
