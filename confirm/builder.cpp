#include "confirm/builder.h"

#include <cstdio>

#include "confirm/build.h"
#include "confirm/shorten_path.h"
#include "confirm/status_tables.h"
#include "core/messages.h"
#include "core/names.h"
#include "core/settings.h"
#include "text/path.h"
#include "text/sjis.h"

namespace confirm {
namespace {

std::string StatusFilePath(const SessionState& state) { return state.app_dir + names::kDxStatusFile; }

void ShowPaths(BuilderForm& form, const SessionState& state, const std::string& database) {
  form.lbl_In_f1 = ShortenPath(database, kPathLabelBytes);
  form.lbl_In_f1_colour = TextColour::kBlue;
  form.lblOut_f1 = ShortenPath(StatusFilePath(state), kPathLabelBytes);
}

// The skip marks as typed, without the blanks around them.
void TakeTypedMarks(SessionState& state, const BuilderForm& form) {
  state.qsl_q_moji = sjis::TrimBlanks(form.txtQSL_Q);
  state.qsl_s_moji = sjis::TrimBlanks(form.txtQSL_S);
  state.qsl_l_moji = sjis::TrimBlanks(form.txtQSL_L);
}

// The logbook's record count, right-aligned in 6 characters.
std::string CountRecords(const BuildContext& ctx, const std::string& path) {
  const host::HostApi& api = *ctx.host.api;
  api.dbf_open(path.c_str(), ctx.host.database_work);
  const long count = api.dbf_rcount(ctx.host.database_work);
  api.dbf_close(ctx.host.database_work);
  return std::to_string(count);
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Tables that never held the status (a builder opened before any status was
// loaded or built) would overwrite the status files with nothing.
bool TablesHoldStatus() { return !DxStatusTable().rows.empty() || !JaStatusTable().rows.empty(); }

void LoadSettingsOf(BuildContext& ctx) {
  if (ctx.load_settings) ctx.load_settings(ctx.state);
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
std::string SnapshotOf(const SessionState& state, const std::string& database) {
  return state.app_dir + database.substr(sjis::FolderWithSeparator(database).size());
}

// A database in the program folder would be its own snapshot, and Tovaro
// would write the logbook's database.
bool InProgramFolder(const BuildContext& ctx, const std::string& database) {
  return ctx.files->SameFile(database, SnapshotOf(ctx.state, database));
}

}  // namespace

void LoadBuilderForm(BuildContext& ctx, BuilderForm& form) {
  SessionState& state = ctx.state;
  LoadSettings(state);
  form.txtQSL_Q = sjis::TrimBlanks(state.qsl_q_moji);
  form.txtQSL_S = sjis::TrimBlanks(state.qsl_s_moji);
  form.txtQSL_L = sjis::TrimBlanks(state.qsl_l_moji);
  form.back_enabled = ctx.files->Readable(StatusFilePath(state));
  if (!state.hdb_path.empty()) {
    state.hdb_read_path = state.hdb_path;
    ShowPaths(form, state, state.hdb_read_path);
    form.start_enabled = LibraryReady(ctx, form, state.hdb_read_path);
  } else {
    form.lbl_In_f1 = kChooseDatabase;
    form.lbl_In_f1_colour = TextColour::kRed;
    form.start_enabled = false;
  }
  form.check1 = state.auto_flag == "1";
}

void OpenDatabase(BuildContext& ctx, BuilderForm& form, const std::string& path) {
  SessionState& state = ctx.state;
  if (InProgramFolder(ctx, path)) {
    ctx.Report(msg::SnapshotIsDatabase(path, SnapshotOf(state, path)));
    return;
  }
  state.hdb_read_path = path;
  state.hdb_path = path;
  form.database_chosen = true;
  form.chosen_unbuilt = true;
  form.selected_folder = sjis::FolderWithSeparator(path);
  ShowPaths(form, state, path);
  if (!ctx.files->Readable(form.selected_folder + names::kHostMasterFile)) ++form.missing_master_count;
  form.lblMsg.clear();
  if (form.missing_master_count > 0) {
    form.start_enabled = false;
    form.lblMsg = msg::kHostMasterMissing;
  } else if (LibraryReady(ctx, form, state.hdb_read_path)) {
    form.selected_count = CountRecords(ctx, state.hdb_read_path);
    form.start_enabled = true;
    form.lbl_In_r1 = RightAligned(form.selected_count, 6);
  } else {
    form.start_enabled = false;
  }
  // Back builds a choice only when Start could.
  form.chosen_unbuilt = form.start_enabled;
  SaveSettings(state);
}

bool StartBuild(BuildContext& ctx, BuilderForm& form, const std::function<void()>& show) {
  if (!form.start_enabled || form.building) return false;
  SessionState& state = ctx.state;
  form.building = true;
  form.open_enabled = form.start_enabled = false;
  show();
  TakeTypedMarks(state, form);
  form.lblMsg = kBuilding;
  show();
  const bool built = RunBuildSteps(ctx);
  form.building = false;
  form.open_enabled = form.start_enabled = true;
  // A failed build left the status files as they were: Back only over a status file.
  form.back_enabled = built || ctx.files->Readable(StatusFilePath(state));
  form.lblMsg = built ? kBuildDone : "";
  if (built) {
    // The build stored the marks it used with its stamp. The snapshot is
    // refreshed from a database chosen here only when the main window takes
    // over, and the stamp vouches for the snapshot too: until then it stays
    // empty, so a start in between refreshes the snapshot.
    form.chosen_unbuilt = false;
    if (form.database_chosen) state.hdb_stamp.clear();
    state.make_dat = "1";
    SaveSettings(state);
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
  SessionState& state = ctx.state;
  if (TablesHoldStatus()) FinishBuild(ctx);
  state.hdb_read_path.clear();
  form.lbl_In_f1.clear();
  form.lblOut_f1.clear();
  TakeTypedMarks(state, form);
  SaveSettings(state);
  form.pending = PendingClose::kNone;
}

void Check1Click(SessionState& state, BuilderForm& form, bool checked) {
  form.check1 = checked;
  state.auto_flag = checked ? "1" : "0";
  SaveSettings(state);
}

}  // namespace confirm
