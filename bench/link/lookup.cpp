// What the logbook waits for when its entry changes: the status lookup, the
// index scan and the painting of the grid, for given call signs of a built
// program folder. Each call's time is split into the logbook library's share
// (every library call is timed) and Tovaro's own (classification, sorting the
// worked keys, the status lookup, painting).
//   link_lookup_bench PROGRAM_FOLDER CALL...
#include <unistd.h>

#include <algorithm>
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
long long in_library = 0;
long library_calls = 0;

// Times one library call into in_library.
struct LibraryTimer {
  long long start = Now();
  ~LibraryTimer() {
    in_library += Now() - start;
    ++library_calls;
  }
};

#define TIMED_CALL(library, name, params)                                             \
  template <typename... Args>                                                          \
  int32_t HOST_CALL Timed_##name(Args... args) {                                       \
    LibraryTimer timer;                                                                \
    return real->name(args...);                                                        \
  }
HOST_CALLS(TIMED_CALL)
#undef TIMED_CALL

host::HostApi TimedApi() {
  host::HostApi api;
#define SET_TIMED(library, name, params) api.name = &Timed_##name;
  HOST_CALLS(SET_TIMED)
#undef SET_TIMED
  return api;
}

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }

// The first QSO of the call, as the entry the operator would type.
bool TypeEntryOf(const std::string& call, const status::ScanLink& link, SessionState& s) {
  const host::HostApi& api = *real;
  api.SetDbsShare(4);
  api.idx_open(s.snapshot_dx0.c_str(), link.index_work);
  api.HamlogOpen(0, link.record_buffer, s.snapshot_hdb.c_str(), 0);
  const int32_t number = api.idx_search(link.index_work, status::CallKey(call).c_str(), 6);
  auto field = [&](int f) {
    char text[host::kTextBufferSize + 1] = "";
    api.ThwString(text, link.record_buffer, static_cast<int16_t>(f));
    return host::TextOf(text, true);
  };
  if (number > 0) api.THW_read(link.record_buffer, number, 2);
  s.cur_call = call;
  s.cur_freq = field(vocab::kFrequency);
  s.cur_code = field(vocab::kEntityCode);
  s.cur_band_mhz = hostlink::IntegerMhzText(s.cur_freq);
  s.cur_mode = vocab::ModeGroupOrText(field(vocab::kMode));
  api.HamlogClose(link.record_buffer, 0);
  api.idx_close(link.index_work);
  return number > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || chdir(argv[1]) != 0) {
    std::fputs("usage: link_lookup_bench PROGRAM_FOLDER CALL...\n", stderr);
    return 2;
  }
  SessionState s;
  s.app_dir = "./";
  LoadSettings(s);
  s.hdb_read_path = s.hdb_path;
  s.snapshot_hdb = s.hdb_path;
  s.snapshot_dx0 = sjis::ReplaceAll(s.hdb_path, ".hdb", ".dx0");
  confirm::BuildContext context = confirm::ProgramContext(s);
  if (!confirm::LoadStatusFiles(context)) {
    std::fputs("link_lookup_bench: no status files; build the folder first\n", stderr);
    return 1;
  }
  real = &host::Library();
  const host::HostApi timed = TimedApi();
  host::WorkAreas& work = host::Work();
  const status::ScanLink link{&timed, work.index, work.record};
  const status::SpecialTables no_special_calls;
  constexpr int kRuns = 31;

  std::printf("%-10s %6s %6s %10s %10s %10s %10s\n", "call", "qsos", "lib", "whole_ms", "library_ms", "own_ms",
              "lookup_ms");
  for (int i = 2; i < argc; ++i) {
    const std::string call = argv[i];
    if (!TypeEntryOf(call, link, s)) {
      std::printf("%-10s not in the index\n", call.c_str());
      continue;
    }
    std::vector<double> whole, library, lookup;
    std::size_t qsos = 0;
    long calls = 0;
    for (int run = 0; run < kRuns; ++run) {
      status::MainView view;
      status::CallView call_view;
      in_library = 0;
      library_calls = 0;
      const long long start = Now();
      const bool dx = vocab::IsDxCode(s.cur_code);
      if (dx)
        confirm::ShowDxStatus(s, view);
      else
        confirm::ShowJaStatus(s, view);
      const long long looked_up = Now();
      status::SpecialLookup(dx ? status::SpecialKind::kDx : status::SpecialKind::kJa, link, s, no_special_calls,
                            view, call_view);
      const long long total = Now() - start;
      whole.push_back(Ms(total));
      library.push_back(Ms(in_library));
      lookup.push_back(Ms(looked_up - start));
      calls = library_calls;
      qsos = status::ScanCall({real, work.index, work.record}, s, call).worked_keys.size();
    }
    auto median = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    const double w = median(whole), l = median(library);
    std::printf("%-10s %6zu %6ld %10.3f %10.3f %10.3f %10.3f\n", call.c_str(), qsos, calls, w, l, w - l,
                median(lookup));
  }
  std::puts("qsos: worked keys painted; lib: library calls per lookup; own = whole - library");
  std::puts("targets: own_ms < 1 for the busiest call; whole_ms < 5 for a call with 100 QSOs");
  return 0;
}
