// Everything a build reaches outside this folder, handed in by the caller:
// the settings, the program's paths, the status tables it fills, the logbook library with its work areas, the sort engine
// (bound at the first sort), and the hooks into the user interface. The
// program fills it with the real libraries and windows, the command-line
// tool and the tests with the portable libraries and recorders.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/file_system.h"
#include "core/host_api.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"
#include "core/vocabulary.h"
#include "sortlib/rankel.h"
#include "confirm/status_tables.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"

namespace confirm {

// What one list went through in the last build, for those who report it.
struct ListStats {
  long qso_lines = 0;           // lines of the QSO list
  long confirmation_lines = 0;  // lines after the reduction
  long applied = 0;             // confirmation lines whose code the master holds
};

struct BuildStats {
  long records = 0;                // records of the logbook read by the export
  std::array<ListStats, vocab::kEntityKindCount> lists;
  ListStats& For(vocab::EntityKind kind) { return lists[vocab::IndexOf(kind)]; }
  const ListStats& For(vocab::EntityKind kind) const { return lists[vocab::IndexOf(kind)]; }
};

struct BuildContext {
  core::Settings& settings;
  core::SnapshotPaths& paths;
  StatusTables& tables;
  // The logbook library; when bind_host is set, it binds host.api for the
  // database a build reads (nullptr, with the reason, when it cannot).
  host::LogbookSession host{};
  // Loads the sort engine; on failure returns nullptr and says why.
  std::function<RankelFn(std::string& why)> bind_rankel{};
  std::function<void()> pump_messages{};                     // pending window messages
  std::function<void(const std::string& text)> message_box{};  // OK-only, Shift-JIS text
  std::function<void(core::Settings&)> load_settings{};  // Tovaro.ini into memory
  // Called at the named points of a build and of the status-file save; the
  // program leaves it empty, the fault tests stop the process there.
  std::function<void(const char* point)> checkpoint{};

  RankelFn rankel = nullptr;  // bound at the first sort, kept for the run
  BuildStats stats{};

  std::function<const host::HostApi*(const std::string& database, std::string& why)> bind_host{};
  // Stores the settings in memory (with the stamp and the skip marks of a
  // build that succeeded); without it nothing is stored.
  std::function<void(const core::Settings&)> save_settings{};
  // Every file operation of a build; a test hands a table of its own to
  // make one of them fail.
  const core::FileSystem* files = &core::PlatformFileSystem();
  // The operator's own mode texts, counted in their groups (none by default).
  vocab::ModeGroups mode_groups{};

  // The logbook library for a database: true when host.api may be called.
  bool BindHost(const std::string& database, std::string& why) {
    if (bind_host) host.api = bind_host(database, why);
    return host.api != nullptr;
  }
  void SaveSettings() const {
    if (save_settings) save_settings(settings);
  }
  void Report(const std::string& text) const {
    if (message_box) message_box(text);
  }
  void Checkpoint(const char* point) const {
    if (checkpoint) checkpoint(point);
  }
};

}  // namespace confirm
