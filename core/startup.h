// The start-up sequence: program folder, settings, the logbook check, the
// snapshot refresh with its build, the window-position document and the
// first window. The windows and the build that it opens or runs are reached
// through hooks, so that each is connected where it is built.
#pragma once
#include <functional>
#include <string>

#include "core/file_system.h"
#include "core/host_binding.h"
#include "core/mode_groups.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "core/snapshot_refresh.h"

namespace core {

struct StartupHooks {
  std::function<void(const std::string& text)> message_box;  // an OK box; returns when dismissed
  std::function<bool(const std::string& text)> ask;          // a Yes/No box; true for Yes
  std::function<void()> open_progress;
  std::function<void()> build;  // BuildConfirmationLists
  std::function<void()> close_progress;
  std::function<void()> open_builder;
  std::function<void()> open_main;
  // Finishes what a stopped run left in the program folder (an interrupted
  // replacement of the status files, work files) before anything reads it.
  std::function<void(const FileSystem& files, const std::string& app_dir)> tidy_folder;
  // Every file operation of the sequence.
  const FileSystem* files = &PlatformFileSystem();
};

enum class StartupResult { kRefused, kBuilderOpened, kMainOpened };

// Runs the sequence for the program in `program_folder`: fills the
// settings and the paths the rest of the run works with, tells `logbook` the
// settings' database (whose folder the libraries are looked for in; none is
// loaded here) and reads the operator's mode groups into `mode_groups`, all
// kept by the caller for the rest of the run.
StartupResult RunStartup(Settings& settings, SnapshotPaths& paths, const std::string& program_folder,
                         const StartupHooks& hooks, host::LibraryBinding& logbook, vocab::ModeGroups& mode_groups);

// The folder of the running program (without trailing backslash).
std::string ProgramFolder();

}  // namespace core
