#include <windows.h>

#include <utility>

#include "core/host_binding.h"
#include "core/log_identity.h"
#include "text/path.h"
#include "text/sjis.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/startup_logic.h"
#include "core/names.h"
#include "core/messages.h"
#include "core/mode_groups.h"

namespace core {
namespace {

void RunBuild(const StartupHooks& hooks) {
  hooks.open_progress();
  hooks.build();
  hooks.close_progress();
}

// Status files counted with other mode texts than those now in Tovaro.ini
// are rebuilt, so the grid never mixes two vocabularies.
bool StatusBuiltWithOtherModes(const std::string& app_dir, const FileSystem& files,
                               const vocab::ModeGroups& mode_groups) {
  return files.FileExists(app_dir + names::kDxStatusFile) &&
         vocab::ModeGroupsChanged(mode_groups, app_dir + names::kSettingsFile);
}

vocab::ModeGroups OperatorModeGroups(const std::string& app_dir, const StartupHooks& hooks) {
  vocab::ModeGroupsReading reading = vocab::ReadModeGroups(app_dir + names::kSettingsFile);
  if (!reading.message.empty()) hooks.message_box(reading.message);
  return std::move(reading.groups);
}

bool LogbookRunning() { return FindWindowA(names::kHostWindowClass, nullptr) != nullptr; }

// The snapshot is replaced only by the log it was copied from: a database
// that lost far more than a few records, or begins with another record, is
// asked about first. Whatever the library cannot read on the snapshot's side
// holds nothing to lose; when the library is not there at all, the build that
// follows says so.
bool ReplacementAgreed(const Settings& settings, const SnapshotPaths& paths, const StartupHooks& hooks,
                       host::LibraryBinding& logbook) {
  if (!hooks.files->FileExists(paths.snapshot_hdb)) return true;
  std::string why;
  const host::HostApi* api = logbook.Bind(settings.hdb_path, why);
  if (api == nullptr) return true;
  const host::LogbookSession session = host::SessionOver(api, logbook.Work());
  const LogFacts log = ReadLogFacts(session, settings.hdb_path);
  const LogFacts snapshot = ReadLogFacts(session, paths.snapshot_hdb);
  switch (JudgeReplacement(log, snapshot)) {
    case Replacement::kFollow: return true;
    case Replacement::kFewerRecords:
      return hooks.ask(msg::SnapshotLogShrank(settings.hdb_path, log.records, snapshot.records));
    case Replacement::kOtherLog: return hooks.ask(msg::SnapshotOtherLog(settings.hdb_path));
    case Replacement::kUnreadable: return hooks.ask(msg::SnapshotLogUnreadable(settings.hdb_path));
  }
  return false;
}

enum class Refresh {
  kDone,     // refreshed, or nothing to refresh
  kRefused,  // the start ends
  kKept,     // the operator kept the snapshot: the builder opens to choose the log
};

// The snapshot is refreshed, and the lists rebuilt, when the database changed.
// A snapshot that would be the database itself refuses the start: Tovaro
// never writes to the logbook's own database. A database that is gone keeps
// the snapshot and the status, and the operator hears so.
Refresh RefreshSnapshot(Settings& settings, SnapshotPaths& paths, const StartupHooks& hooks,
                        const vocab::ModeGroups& mode_groups, host::LibraryBinding& logbook) {
  const FileSystem& files = *hooks.files;
  if (sjis::IsBlank(settings.hdb_path)) return Refresh::kDone;
  if (!files.FileExists(settings.hdb_path)) {
    hooks.message_box(msg::DatabaseMissing(settings.hdb_path));
    return Refresh::kDone;
  }
  SnapshotPlan plan;
  if (!AimSnapshot(files, paths, settings.hdb_path, hooks.message_box, plan)) return Refresh::kRefused;
  std::string stamp = files.FileStamp(settings.hdb_path);
  if (!RefreshNeeded(stamp, settings.hdb_stamp, files.FileExists(paths.snapshot_hdb))) {
    if (StatusBuiltWithOtherModes(paths.app_dir, files, mode_groups)) RunBuild(hooks);
    return Refresh::kDone;
  }
  // Declined: the stamp stays as it was, so the next start asks again.
  if (!ReplacementAgreed(settings, paths, hooks, logbook)) return Refresh::kKept;
  if (!ReplaceSnapshot(files, paths.app_dir, plan, settings, hooks.message_box)) return Refresh::kDone;
  // The build reads the settings again and records this stamp only when it
  // succeeds; a failed build leaves the saved one, so the next start rebuilds.
  settings.hdb_stamp = stamp;
  RunBuild(hooks);
  return Refresh::kDone;
}

}  // namespace

StartupResult RunStartup(Settings& settings, SnapshotPaths& paths, const std::string& program_folder,
                         const StartupHooks& hooks, host::LibraryBinding& logbook, vocab::ModeGroups& mode_groups) {
  const FileSystem& files = *hooks.files;
  paths.app_dir = sjis::WithTrailingBackslash(program_folder);
  if (!files.FolderWritable(paths.app_dir)) {
    hooks.message_box(msg::ProgramFolderNotWritable(paths.app_dir));
    return StartupResult::kRefused;
  }
  files.EnsureFileExists(paths.app_dir + names::kSettingsFile);
  LoadSettings(paths.app_dir, settings);
  logbook.SetDatabase(settings.hdb_path);
  if (LogbookRunning()) {
    hooks.message_box(msg::kLogbookRunning);
    return StartupResult::kRefused;
  }
  mode_groups = OperatorModeGroups(paths.app_dir, hooks);
  if (hooks.tidy_folder) hooks.tidy_folder(files, paths.app_dir);
  const Refresh refresh = RefreshSnapshot(settings, paths, hooks, mode_groups, logbook);
  if (refresh == Refresh::kRefused) return StartupResult::kRefused;
  files.EnsureFileExists(paths.app_dir + names::kPositionFile);
  if (refresh == Refresh::kKept ||
      ChooseFirstWindow(files.FileExists(paths.app_dir + names::kDxStatusFile)) == FirstWindow::kBuilder) {
    hooks.open_builder();
    return StartupResult::kBuilderOpened;
  }
  if (!settings.hdb_path.empty()) paths.hdb_read_path = settings.hdb_path;
  hooks.open_main();
  return StartupResult::kMainOpened;
}

std::string ProgramFolder() {
  char path[MAX_PATH * 2] = "";
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  return sjis::FolderOf(std::string(path, length));
}

}  // namespace core
