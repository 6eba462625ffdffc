#include "confirm/build.h"

#include "confirm/file_system.h"

namespace confirm {
namespace {

void DeleteWorkFiles(const BuildContext& ctx) {
  for (const ListKind* kind : {&kDxList, &kJaList})
    RemoveMatchingFiles(ctx.state.app_dir, WorkFilePattern(*kind));
}

}  // namespace

bool BuildConfirmationLists(BuildContext& ctx) {
  if (ctx.load_settings) ctx.load_settings(ctx.state);
  if (!ctx.state.hdb_path.empty()) ctx.state.hdb_read_path = ctx.state.hdb_path;
  return RunBuildSteps(ctx);
}

bool BuildList(BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  if (!HasLineEnd(ctx.state.app_dir + WorkFileName(kind, 1))) return true;
  return SortList(ctx, kind) && ReduceList(ctx, kind) && ApplyList(ctx, kind, table);
}

bool RunBuildSteps(BuildContext& ctx) {
  ctx.stats = {};
  BuildTables built;
  if (!LoadDxMaster(ctx, built) || !LoadJaMaster(ctx, built)) return false;
  const bool done = ExportLog(ctx) && BuildList(ctx, kDxList, built.For(kDxList)) &&
                    BuildList(ctx, kJaList, built.For(kJaList));
  if (!done) {
    DeleteWorkFiles(ctx);
    return false;
  }
  for (const ListKind* kind : {&kDxList, &kJaList}) kind->table() = std::move(built.For(*kind));
  return FinishBuild(ctx);
}

bool FinishBuild(BuildContext& ctx) {
  DeleteWorkFiles(ctx);
  const bool dx_saved = SaveDxStatusFile(ctx);
  const bool ja_saved = SaveJaStatusFile(ctx);
  return dx_saved && ja_saved;
}

}  // namespace confirm
