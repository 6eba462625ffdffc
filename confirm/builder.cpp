#include "confirm/builder.h"

#include <cstdint>
#include <cstdio>

#include "confirm/build.h"
#include "confirm/shorten_path.h"
#include "confirm/status_tables.h"
#include "core/logbook_session.h"
#include "core/messages.h"
#include "core/names.h"
#include "core/settings.h"
#include "text/path.h"
#include "text/sjis.h"

namespace confirm {
namespace {

std::string StatusFilePath(const core::SnapshotPaths& paths) { return paths.app_dir + names::kDxStatusFile; }

void ShowPaths(BuilderForm& form, const core::SnapshotPaths& paths, const std::string& database) {
  form.lbl_In_f1 = ShortenPath(database, kPathLabelBytes);
  form.lbl_In_f1_colour = TextColour::kBlue;
  form.lblOut_f1 = ShortenPath(StatusFilePath(paths), kPathLabelBytes);
}

// The skip marks as typed, without the blanks around them.
void TakeTypedMarks(core::Settings& settings, const BuilderForm& form) {
  settings.qsl_q_moji = sjis::TrimBlanks(form.txtQSL_Q);
  settings.qsl_s_moji = sjis::TrimBlanks(form.txtQSL_S);
  settings.qsl_l_moji = sjis::TrimBlanks(form.txtQSL_L);
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The database's record count, shown right-aligned in 6 characters; a
// database the library cannot open shows none.
void ShowRecordCount(const BuildContext& ctx, BuilderForm& form, const std::string& path) {
  const std::int64_t count = host::DatabaseRecordCount(ctx.host, path);
  form.selected_count = count < 0 ? std::nullopt : std::optional<std::int64_t>(count);
  form.lbl_In_r1 = RightAligned(count < 0 ? "" : std::to_string(count), 6);
}

// Tables that never held the status (a builder opened before any status was
// loaded or built) would overwrite the status files with nothing.
bool TablesHoldStatus(const StatusTables& tables) { return !tables.dx.rows.empty() || !tables.ja.rows.empty(); }

void LoadSettingsOf(BuildContext& ctx) {
  if (ctx.load_settings) ctx.load_settings(ctx.settings);
}

// Start is offered only with the logbook's library at hand; else the status
// line says why.
bool LibraryReady(BuildContext& ctx, BuilderForm& form, const std::string& database) {
  std::string why;
  if (ctx.BindHost(database, why)) return true;
  form.lblMsg = why;
  return false;
}

// The snapshot a database would have: the program folder and its file name.
std::string SnapshotOf(const core::SnapshotPaths& paths, const std::string& database) {
  return paths.app_dir + database.substr(sjis::FolderWithSeparator(database).size());
}

// A database in the program folder would be its own snapshot, and Tovaro
// would write the logbook's database.
bool InProgramFolder(const BuildContext& ctx, const std::string& database) {
  return ctx.files->SameFile(database, SnapshotOf(ctx.paths, database));
}

}  // namespace

void LoadBuilderForm(BuildContext& ctx, BuilderForm& form) {
  core::Settings& settings = ctx.settings;
  core::SnapshotPaths& paths = ctx.paths;
  core::LoadSettings(paths.app_dir, settings);
  form.txtQSL_Q = sjis::TrimBlanks(settings.qsl_q_moji);
  form.txtQSL_S = sjis::TrimBlanks(settings.qsl_s_moji);
  form.txtQSL_L = sjis::TrimBlanks(settings.qsl_l_moji);
  form.back_enabled = ctx.files->Readable(StatusFilePath(paths));
  if (!settings.hdb_path.empty()) {
    paths.hdb_read_path = settings.hdb_path;
    ShowPaths(form, paths, paths.hdb_read_path);
    form.start_enabled = LibraryReady(ctx, form, paths.hdb_read_path);
    if (form.start_enabled) ShowRecordCount(ctx, form, paths.hdb_read_path);
  } else {
    form.lbl_In_f1 = kChooseDatabase;
    form.lbl_In_f1_colour = TextColour::kRed;
    form.start_enabled = false;
  }
  form.check1 = settings.auto_flag.on();
}

void OpenDatabase(BuildContext& ctx, BuilderForm& form, const std::string& path) {
  core::SnapshotPaths& paths = ctx.paths;
  if (InProgramFolder(ctx, path)) {
    ctx.Report(msg::SnapshotIsDatabase(path, SnapshotOf(paths, path)));
    return;
  }
  paths.hdb_read_path = path;
  ctx.settings.hdb_path = path;
  form.database_chosen = true;
  form.chosen_unbuilt = true;
  form.selected_folder = sjis::FolderWithSeparator(path);
  ShowPaths(form, paths, path);
  if (!ctx.files->Readable(form.selected_folder + names::kHostMasterFile)) ++form.missing_master_count;
  form.lblMsg.clear();
  if (form.missing_master_count > 0) {
    form.start_enabled = false;
    form.lblMsg = msg::kHostMasterMissing;
  } else if (LibraryReady(ctx, form, paths.hdb_read_path)) {
    ShowRecordCount(ctx, form, paths.hdb_read_path);
    form.start_enabled = true;
  } else {
    form.start_enabled = false;
  }
  // Back builds a choice only when Start could.
  form.chosen_unbuilt = form.start_enabled;
  core::SaveSettings(paths.app_dir, ctx.settings);
}

bool StartBuild(BuildContext& ctx, BuilderForm& form, const std::function<void()>& show) {
  if (!form.start_enabled || form.building) return false;
  core::Settings& settings = ctx.settings;
  form.building = true;
  form.open_enabled = form.start_enabled = false;
  show();
  TakeTypedMarks(settings, form);
  form.lblMsg = kBuilding;
  show();
  const bool built = RunBuildSteps(ctx);
  form.building = false;
  form.open_enabled = form.start_enabled = true;
  // A failed build left the status files as they were: Back only over a status file.
  form.back_enabled = built || ctx.files->Readable(StatusFilePath(ctx.paths));
  form.lblMsg = built ? kBuildDone : "";
  if (built) {
    // The build stored the marks it used with its stamp. The snapshot is
    // refreshed from a database chosen here only when the main window takes
    // over, and the stamp vouches for the snapshot too: until then it stays
    // empty, so a start in between refreshes the snapshot.
    form.chosen_unbuilt = false;
    if (form.database_chosen) settings.hdb_stamp.clear();
    settings.make_dat.Set(true);
    core::SaveSettings(ctx.paths.app_dir, settings);
  } else {
    // The typed marks served a build that failed: the stored ones are back.
    LoadSettingsOf(ctx);
  }
  show();
  return built;
}

bool BackRequested(BuildContext& ctx, BuilderForm& form) {
  if (form.building) {
    form.pending = PendingClose::kBack;
    return false;
  }
  FinishBack(ctx, form);
  return true;
}

void FinishBack(BuildContext& ctx, BuilderForm& form) {
  if (TablesHoldStatus(ctx.tables)) FinishBuild(ctx);
  ctx.paths.hdb_read_path.clear();
  form.lbl_In_f1.clear();
  form.lblOut_f1.clear();
  TakeTypedMarks(ctx.settings, form);
  core::SaveSettings(ctx.paths.app_dir, ctx.settings);
  form.pending = PendingClose::kNone;
}

void Check1Click(const std::string& app_dir, core::Settings& settings, BuilderForm& form, bool checked) {
  form.check1 = checked;
  settings.auto_flag.Set(checked);
  core::SaveSettings(app_dir, settings);
}

}  // namespace confirm
