// The build of the confirmation lists: from the whole logbook to the status
// tables and status files, in the program folder.
//
// A build works on tables of its own and hands them to the shared status
// tables, and writes the status files, only once every step has succeeded.
// A build that stops (a missing master, a failed sort) reports why and
// leaves the shared tables and the status files as they were, so a failure
// never passes for an all-blank status.
#pragma once
#include <array>

#include "confirm/build_context.h"
#include "confirm/export_log.h"
#include "confirm/list_kind.h"
#include "confirm/status_tables.h"
#include "confirm/masters.h"
#include "confirm/sort_reduce.h"
#include "confirm/status_files.h"
#include "confirm/line_io.h"

namespace confirm {

// The tables a build fills before they replace the shared ones.
struct BuildTables {
  std::array<StatusTable, vocab::kEntityKindCount> tables;
  StatusTable& For(const ListKind& kind) { return tables[vocab::IndexOf(kind.entity)]; }
};

// The settings, then RunBuildSteps.
bool BuildConfirmationLists(BuildContext& ctx);
// Masters, export, sort, reduction, application and FinishBuild, on the
// settings as they are in memory (the builder window's Start). Nothing is
// built without the logbook's library. A build that succeeds records the
// database's stamp from before the export and stores the settings it used.
bool RunBuildSteps(BuildContext& ctx);

// Sort, reduction and application of one list when it has any line.
bool BuildList(BuildContext& ctx, const ListKind& kind, StatusTable& table);

// Deletes the work files and saves both status files, as a pair, from the
// shared tables.
bool FinishBuild(BuildContext& ctx);

// What a stopped run left in the program folder: finishes or undoes an
// interrupted replacement of the status files and deletes the work files of
// the lists and of their sorts. Every build starts with it, and so does the
// program.
void TidyProgramFolder(const core::FileSystem& files, const std::string& app_dir);

// The steps under their own names.
inline bool LoadDxMaster(BuildContext& ctx, BuildTables& t) {
  return LoadMaster(ctx, kDxList, t.For(kDxList));
}
inline bool LoadJaMaster(BuildContext& ctx, BuildTables& t) {
  return LoadMaster(ctx, kJaList, t.For(kJaList));
}

}  // namespace confirm
