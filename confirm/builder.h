// The builder window (the form DX_cfm) as plain steps over its fields and
// what its controls show, so that its decisions run and are tested without
// windows; the window copies the form onto its controls after each step.
//
// Start runs the very build of the start-up sequence (RunBuildSteps) on the
// settings in memory, the typed skip marks among them. Back waits for a running build: it is taken when the
// build has ended, so it never leaves half-written status files nor a build
// running behind a closed window.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "confirm/build_context.h"

namespace confirm {

// The width of the path labels, in Shift-JIS bytes.
inline constexpr std::size_t kPathLabelBytes = 34;

// Texts the builder writes into its labels.
inline constexpr const char* kChooseDatabase = "Hamlog.hdb を指定する";
inline constexpr const char* kBuilding = "処理中．．．．";
inline constexpr const char* kBuildDone = " 処理終了";

enum class TextColour { kBlack, kBlue, kRed };

// What the window is asked to do once a build has ended.
enum class PendingClose { kNone, kBack, kClose };

struct BuilderForm {
  // The window's fields.
  std::string selected_folder;   // folder of the last database chosen, with its backslash
  int missing_master_count = 0;  // choices since load whose folder held no Hamlog.mst
  std::optional<std::int64_t> selected_count;  // records of the last database chosen, when counted

  // What the controls show. lblOut_f1 and lbl_In_r1 are always blue; Check1
  // is blue when checked.
  std::string lbl_In_f1;
  TextColour lbl_In_f1_colour = TextColour::kBlack;
  std::string lblOut_f1;
  std::string lbl_In_r1;
  std::string lblMsg;
  std::string txtQSL_Q, txtQSL_S, txtQSL_L;
  bool check1 = false;
  bool open_enabled = true;
  bool start_enabled = false;
  bool back_enabled = false;

  // The run.
  bool building = false;
  PendingClose pending = PendingClose::kNone;
  bool database_chosen = false;  // Open took a database since load
  bool chosen_unbuilt = false;   // ... that Start could build, and no build has read it since
};

// The load: settings, skip marks, the remembered database, Back and Check1.
// Start is enabled for a remembered database only when the logbook's library
// loads, and then its record count shows as it does after Open; else the
// status line says why. The saved stamp is kept: it vouches
// for a build, and opening the builder is none.
void LoadBuilderForm(BuildContext& ctx, BuilderForm& form);

// Open with the path the file dialog returned (the dialog ensures it exists).
// A database in the program folder is refused with a message (it would be its
// own snapshot) and nothing changes. Otherwise the database becomes the
// chosen one and is stored at once; its record count is read when its
// folder holds Hamlog.mst and the logbook's library loads, and Start is
// enabled only then and while every choice since load had Hamlog.mst; the
// status line says why Start is not.
void OpenDatabase(BuildContext& ctx, BuilderForm& form, const std::string& path);

// Start: the typed skip marks for this build, the build. A build that
// succeeds stores those marks with it; after a failed one the stored marks
// are back in memory. `show` repaints the window at the points where the
// user should see progress. Returns whether a build ran and succeeded.
bool StartBuild(BuildContext& ctx, BuilderForm& form, const std::function<void()>& show);

// Back: true when the window may go now (the status files are saved and the
// settings stored); false while a build runs, in which case Back is taken
// as soon as it ends (see PendingClose).
bool BackRequested(BuildContext& ctx, BuilderForm& form);
// The closing steps of Back, once no build runs.
void FinishBack(BuildContext& ctx, BuilderForm& form);

// Check1 click: auto_flag stored at once.
void Check1Click(const std::string& app_dir, core::Settings& settings, BuilderForm& form, bool checked);

}  // namespace confirm
