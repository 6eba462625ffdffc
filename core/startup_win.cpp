#include <windows.h>

#include <utility>

#include "core/file_ops.h"
#include "core/file_stamp.h"
#include "core/host_binding.h"
#include "text/path.h"
#include "text/sjis.h"
#include "core/settings.h"
#include "core/snapshot_copy.h"
#include "core/snapshot_guard.h"
#include "core/startup.h"
#include "core/startup_logic.h"
#include "core/names.h"
#include "core/messages.h"
#include "core/mode_groups.h"

namespace core {
namespace {

void RunBuild(SessionState& state, const StartupHooks& hooks) {
  hooks.open_progress();
  hooks.build(state);
  hooks.close_progress();
}

// Status files counted with other mode texts than those now in Tovaro.ini
// are rebuilt, so the grid never mixes two vocabularies.
bool StatusBuiltWithOtherModes(const SessionState& state, const vocab::ModeGroups& mode_groups) {
  return FileExists(state.app_dir + names::kDxStatusFile) &&
         vocab::ModeGroupsChanged(mode_groups, state.app_dir + names::kSettingsFile);
}

vocab::ModeGroups OperatorModeGroups(const SessionState& state, const StartupHooks& hooks) {
  vocab::ModeGroupsReading reading = vocab::ReadModeGroups(state.app_dir + names::kSettingsFile);
  if (!reading.message.empty()) hooks.message_box(reading.message);
  return std::move(reading.groups);
}

bool LogbookRunning() { return FindWindowA(names::kHostWindowClass, nullptr) != nullptr; }

// The snapshot is refreshed, and the lists rebuilt, when the database changed.
// A snapshot that would be the database itself refuses the start: Tovaro
// never writes to the logbook's own database.
bool RefreshSnapshot(SessionState& state, const StartupHooks& hooks, const vocab::ModeGroups& mode_groups) {
  if (sjis::IsBlank(state.hdb_path) || !FileExists(state.hdb_path)) return true;
  SnapshotPlan plan = PlanSnapshot(state.app_dir, state.hdb_path);
  SetSnapshotPaths(state, plan);
  if (!SnapshotWritable(state)) {
    hooks.message_box(msg::SnapshotIsDatabase(state.hdb_path, state.snapshot_hdb));
    return false;
  }
  std::string stamp = FileStamp(state.hdb_path);
  if (!RefreshNeeded(stamp, state.hdb_stamp, FileExists(state.snapshot_hdb))) {
    if (StatusBuiltWithOtherModes(state, mode_groups)) RunBuild(state, hooks);
    return true;
  }
  std::string failed = CopySnapshot(state.app_dir, plan);
  if (!failed.empty()) {
    hooks.message_box(msg::kSnapshotCopyFailed + failed);
    ForgetDatabaseStamp(state);
    return true;
  }
  // The build reads the settings again and records this stamp only when it
  // succeeds; a failed build leaves the saved one, so the next start rebuilds.
  state.hdb_stamp = stamp;
  RunBuild(state, hooks);
  return true;
}

void LoadPositionDocument(SessionState& state) {
  const std::string path = state.app_dir + names::kPositionFile;
  if (!FileExists(path))
    EnsureFileExists(path);
  else
    state.position_doc.Load(path);
}

}  // namespace

StartupResult RunStartup(SessionState& state, const std::string& program_folder, const StartupHooks& hooks,
                         host::LibraryBinding& logbook, vocab::ModeGroups& mode_groups) {
  state.app_dir = sjis::WithTrailingBackslash(program_folder);
  if (!FolderWritable(state.app_dir)) {
    hooks.message_box(msg::ProgramFolderNotWritable(state.app_dir));
    return StartupResult::kRefused;
  }
  EnsureFileExists(state.app_dir + names::kSettingsFile);
  LoadSettings(state);
  logbook.SetDatabase(state.hdb_path);
  if (LogbookRunning()) {
    hooks.message_box(msg::kLogbookRunning);
    return StartupResult::kRefused;
  }
  mode_groups = OperatorModeGroups(state, hooks);
  if (hooks.tidy_folder) hooks.tidy_folder(state.app_dir);
  if (!RefreshSnapshot(state, hooks, mode_groups)) return StartupResult::kRefused;
  LoadPositionDocument(state);
  if (ChooseFirstWindow(FileExists(state.app_dir + names::kDxStatusFile)) == FirstWindow::kBuilder) {
    hooks.open_builder(state);
    return StartupResult::kBuilderOpened;
  }
  if (!state.hdb_path.empty()) state.hdb_read_path = state.hdb_path;
  hooks.open_main(state);
  return StartupResult::kMainOpened;
}

void ForgetDatabaseStamp(SessionState& state) { state.hdb_stamp.clear(); }

std::string ProgramFolder() {
  char path[MAX_PATH * 2] = "";
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  return sjis::FolderOf(std::string(path, length));
}

}  // namespace core
