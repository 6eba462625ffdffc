/*
 * Builds and runs the application object. The constructor wires each model and form to the shared
 * state members by reference, and to this object through its interfaces. Lambdas that capture this
 * let the effects, the link and the views reach the logbook and the snapshot only when they call
 * them. Start-up runs through hooks that call back here for the progress window, the build, the
 * builder and the main window. Window requests from the forms are forwarded to the owning form or
 * view, and a view is filled before its form opens, so the form draws a ready model.
 */
#include "app/application.h"

#include "confirm/build.h"
#include "confirm/program_context.h"
#include "core/message_box.h"

// Members are built in their order of declaration in the class, not in the order listed here. The
// lambdas hold this and defer each call into Logbook() or SnapshotContacts() to the moment a model
// invokes it.
Application::Application()
    : effects_(EffectsWindows(), [this] { return Logbook(); }, files_, settings_, paths_, tables_, lookup_, link_state_,
               program_.mode_groups),
      contacts_view_([this] { return SnapshotContacts(); }, files_, paths_, tables_),
      summary_view_([this] { return SnapshotContacts(); }, files_, paths_.app_dir, tables_, link_state_),
      builder_(*this, *this, settings_, paths_),
      main_(*this, *this, link_, link_state_, effects_, settings_, paths_, tables_),
      link_(link_state_, effects_, [this] { return Logbook(); }, settings_.hdb_path, paths_.snapshot_hdb,
            program_.mode_groups),
      call_qsos_(*this, effects_, paths_),
      set_dx_(vocab::EntityKind::kDx, *this, *this, paths_.app_dir),
      set_ja_(vocab::EntityKind::kJa, *this, *this, paths_.app_dir),
      list_display_(paths_.app_dir),
      summary_(*this, *this, summary_view_, paths_.app_dir),
      contacts_(*this, contacts_view_) {}

// RunStartup calls these at its own steps. The build hook discards RunConfirmationBuild's result
// because a failed build has already told the user.
core::StartupHooks Application::Hooks() {
  core::StartupHooks hooks;
  hooks.message_box = &core::ShowMessage;
  hooks.ask = &core::AskYesNo;
  hooks.open_progress = [this] { OpenProgressWindow(); };
  hooks.build = [this] { RunConfirmationBuild(); };
  hooks.close_progress = [this] { CloseProgressWindow(); };
  hooks.open_builder = [this] { OpenBuilderWindow(); };
  hooks.open_main = [this] { OpenMainWindow(); };
  hooks.tidy_folder = &confirm::TidyProgramFolder;
  return hooks;
}

// Any result other than kRefused, including a start that went on after warnings, counts as
// started.
bool Application::Start(const std::string& folder) {
  return core::RunStartup(settings_, paths_, folder, Hooks(), program_.logbook, program_.mode_groups) !=
         core::StartupResult::kRefused;
}

bool Application::RunConfirmationBuild() {
  confirm::BuildContext context = ProgramContext();
  return confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}

confirm::BuildContext Application::ProgramContext() {
  return confirm::ProgramContext(settings_, paths_, tables_, program_);
}

// The lambdas handed to effects_ and link_ reach the logbook through this method, so each of their
// calls goes to program_.logbook.Calls().
host::LogbookSession Application::Logbook() { return program_.logbook.Calls(); }

void Application::OpenSetTableEditor(vocab::EntityKind kind) {
  (kind == vocab::EntityKind::kDx ? set_dx_ : set_ja_).Open();
}

// The window goes, and the model with it: a later open reads the tables again.
void Application::CloseCallQsosWindow() {
  call_qsos_.Close();
  effects_.CloseCallView();
}

// A window open before keeps its mode group; a new one starts on every mode.
void Application::OpenSummaryWindow() {
  // The handle is tested before summary_.Open() creates the window. A null handle means the view
  // starts afresh on every mode. Either way the band follows the current entry.
  summary_view_.Open(summary_.handle() == nullptr);
  summary_.Open();
}

void Application::OpenContactsWindow(const confirm::ContactQuery& query) {
  // The model is loaded before the form opens, so the window draws the queried contacts, or the
  // error line, rather than the previous ones.
  contacts_view_.Load(query);
  contacts_.Open();
}

void Application::OpenNeededContacts(confirm::Need need, int line) {
  if (const auto query = summary_view_.QueryOfLine(need, line)) OpenContactsWindow(*query);
}

confirm::ContactSource Application::SnapshotContacts() {
  // The settings are read at each call, so the skip marks in force when a window asks are the ones
  // applied.
  return confirm::SnapshotContacts(Logbook(), paths_.snapshot_hdb, settings_, program_.mode_groups);
}

LinkWindows Application::EffectsWindows() {
  // The three callbacks go in the order LinkWindows takes them: refresh the main window, refresh
  // the call-sign window, post a catch-up to the main window.
  return {[this] { main_.Refresh(); }, [this] { call_qsos_.Refresh(); }, [this] { PostCatchUpToMainWindow(); }};
}

void Application::PostCatchUpToMainWindow() {
  // With no main window there is nothing to post to, so the catch-up is dropped.
  if (main_.handle()) hostlink::WindowLink::PostCatchUp(main_.handle());
}
