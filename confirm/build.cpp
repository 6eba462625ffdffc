#include "confirm/build.h"

#include "core/file_patterns.h"
#include "core/mode_groups.h"
#include "core/names.h"

namespace confirm {
namespace {

void DeleteWorkFiles(const core::FileSystem& files, const std::string& app_dir) {
  for (const ListKind* kind : {&kDxList, &kJaList}) {
    core::RemoveMatchingFiles(files, app_dir, WorkFilePattern(*kind));
    core::RemoveMatchingFiles(files, app_dir, SortWorkFilePattern(*kind));
  }
}

}  // namespace

void TidyProgramFolder(const core::FileSystem& files, const std::string& app_dir) {
  CompleteStatusFiles(files, app_dir);
  DeleteWorkFiles(files, app_dir);
}

bool BuildConfirmationLists(BuildContext& ctx) {
  if (ctx.load_settings) ctx.load_settings(ctx.settings);
  if (!ctx.settings.hdb_path.empty()) ctx.paths.hdb_read_path = ctx.settings.hdb_path;
  return RunBuildSteps(ctx);
}

bool BuildList(BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  if (ctx.stats.For(kind.entity).qso_lines == 0) return true;
  if (!SortList(ctx, kind)) return false;
  ctx.Checkpoint("sorted");
  if (!ReduceList(ctx, kind)) return false;
  ctx.Checkpoint("reduced");
  return ApplyList(ctx, kind, table);
}

namespace {

// A build that succeeded vouches for the status of the database as it was
// when the export began: its stamp is recorded, and the settings it used
// (the skip marks among them) are stored with it, so that the next start
// neither rebuilds an unchanged log nor a later rebuild drops those marks.
void RecordBuild(BuildContext& ctx, const std::string& stamp) {
  ctx.settings.hdb_stamp = stamp;
  ctx.SaveSettings();
}

}  // namespace

bool RunBuildSteps(BuildContext& ctx) {
  ctx.stats = {};
  // Without the logbook's library every record would read as empty and the
  // status would come out blank: nothing is built, nothing is written.
  std::string why;
  if (!ctx.BindHost(ctx.paths.hdb_read_path, why)) {
    ctx.Report(why);
    return false;
  }
  TidyProgramFolder(*ctx.files, ctx.paths.app_dir);
  const std::string stamp = ctx.files->FileStamp(ctx.paths.hdb_read_path);
  BuildTables built;
  if (!LoadDxMaster(ctx, built) || !LoadJaMaster(ctx, built)) return false;
  bool done = ExportLog(ctx);
  if (done) ctx.Checkpoint("exported");
  done = done && BuildList(ctx, kDxList, built.For(kDxList)) &&
         BuildList(ctx, kJaList, built.For(kJaList));
  DeleteWorkFiles(*ctx.files, ctx.paths.app_dir);
  // The shared tables take the new status only once it is on the disk, so
  // what the windows show and the files always agree.
  if (!done || !SaveStatusFiles(ctx, built.For(kDxList), built.For(kJaList))) return false;
  for (const ListKind* kind : {&kDxList, &kJaList}) ctx.tables.Of(kind->entity) = std::move(built.For(*kind));
  RecordBuild(ctx, stamp);
  vocab::RecordBuiltModeGroups(ctx.mode_groups, ctx.paths.app_dir + names::kSettingsFile);
  return true;
}

bool FinishBuild(BuildContext& ctx) {
  DeleteWorkFiles(*ctx.files, ctx.paths.app_dir);
  return SaveStatusFiles(ctx, ctx.tables.dx, ctx.tables.ja);
}

}  // namespace confirm
