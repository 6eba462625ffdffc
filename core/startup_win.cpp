#include <windows.h>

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
bool StatusBuiltWithOtherModes(const SessionState& state, const FileSystem& files) {
  return files.FileExists(state.app_dir + names::kDxStatusFile) &&
         vocab::ModeGroupsChanged(state.app_dir + names::kSettingsFile);
}

void UseOperatorModeGroups(const SessionState& state, const StartupHooks& hooks) {
  const std::string refused = vocab::LoadModeGroups(state.app_dir + names::kSettingsFile);
  if (!refused.empty()) hooks.message_box(refused);
}

bool LogbookRunning() { return FindWindowA(names::kHostWindowClass, nullptr) != nullptr; }

// The snapshot is refreshed, and the lists rebuilt, when the database changed.
// A snapshot that would be the database itself refuses the start: Tovaro
// never writes to the logbook's own database.
bool RefreshSnapshot(SessionState& state, const StartupHooks& hooks) {
  const FileSystem& files = *hooks.files;
  if (sjis::IsBlank(state.hdb_path) || !files.FileExists(state.hdb_path)) return true;
  SnapshotPlan plan = PlanSnapshot(state.app_dir, state.hdb_path);
  SetSnapshotPaths(state, plan);
  if (!SnapshotWritable(files, state)) {
    hooks.message_box(msg::SnapshotIsDatabase(state.hdb_path, state.snapshot_hdb));
    return false;
  }
  std::string stamp = files.FileStamp(state.hdb_path);
  if (!RefreshNeeded(stamp, state.hdb_stamp, files.FileExists(state.snapshot_hdb))) {
    if (StatusBuiltWithOtherModes(state, files)) RunBuild(state, hooks);
    return true;
  }
  std::string failed = CopySnapshot(files, state.app_dir, plan);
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

void LoadPositionDocument(SessionState& state, const FileSystem& files) {
  const std::string path = state.app_dir + names::kPositionFile;
  if (!files.FileExists(path))
    files.EnsureFileExists(path);
  else
    state.position_doc.Load(path);
}

}  // namespace

StartupResult RunStartup(SessionState& state, const std::string& program_folder,
                         const StartupHooks& hooks) {
  const FileSystem& files = *hooks.files;
  state.app_dir = sjis::WithTrailingBackslash(program_folder);
  if (!files.FolderWritable(state.app_dir)) {
    hooks.message_box(msg::ProgramFolderNotWritable(state.app_dir));
    return StartupResult::kRefused;
  }
  files.EnsureFileExists(state.app_dir + names::kSettingsFile);
  LoadSettings(state);
  host::SetLogbookDatabase(state.hdb_path);
  if (LogbookRunning()) {
    hooks.message_box(msg::kLogbookRunning);
    return StartupResult::kRefused;
  }
  UseOperatorModeGroups(state, hooks);
  if (hooks.tidy_folder) hooks.tidy_folder(files, state.app_dir);
  if (!RefreshSnapshot(state, hooks)) return StartupResult::kRefused;
  LoadPositionDocument(state, files);
  if (ChooseFirstWindow(files.FileExists(state.app_dir + names::kDxStatusFile)) == FirstWindow::kBuilder) {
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
