// Tovaro's application object, made once by WinMain. It owns the run's whole
// state, each piece with one owner:
//   settings_    Tovaro.ini's values (core::Settings)
//   paths_       the program folder and the snapshot's paths (core::SnapshotPaths)
//   tables_      the DX and domestic status tables (confirm::StatusTables)
//   lookup_      the entry the grids show and where its lookup found it
//   link_state_  what the logbook link knows (written by the link only)
//   effects_     what the link's replies change: the main window's and the
//                call-sign window's models and the special call-sign tables
//   link_        the link itself, on the main window
//   program_     the logbook's libraries with their work areas, the sort
//                engine and the operator's mode groups (confirm::ProgramResources)
//   contacts_view_, summary_view_  what the contacts window and the summary
//                window show (app/award_views.h)
// and every form (the contacts window among them). It hands each form what
// that form needs through its constructor, answers what one form asks of
// another (app/app_windows.h) and the summary window's commands
// (app/award_views.h): no form knows another, nor this object.
#pragma once
#include <string>

#include "app/app_windows.h"
#include "app/award_views.h"
#include "app/forms/call_qsos_form.h"
#include "app/forms/contacts_form.h"
#include "app/forms/disp_form.h"
#include "app/forms/dx_cfm_form.h"
#include "app/forms/frm_set_form.h"
#include "app/forms/read_master_form.h"
#include "app/forms/summary_form.h"
#include "app/forms/tovaro_form.h"
#include "app/host_link_win.h"
#include "app/link_effects.h"
#include "confirm/program_context.h"
#include "confirm/status_tables.h"
#include "core/link_state.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "core/startup.h"
#include "status/lookup_state.h"

class Application final : public WindowNavigation, public BuildServices, public SummaryCommands {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The start-up sequence for the program in `folder`; false when it
  // refused the start (it has said why).
  bool Start(const std::string& folder);

  // WindowNavigation
  void OpenProgressWindow() override { progress_.Open(); }
  void CloseProgressWindow() override { progress_.Destroy(); }
  void OpenBuilderWindow() override { builder_.Open(); }
  void OpenMainWindow() override { main_.Open(); }
  HWND MainWindowHandle() const override { return main_.handle(); }
  void OpenCallQsosWindow() override { call_qsos_.Open(); }
  void CloseCallQsosWindow() override;
  bool CallQsosWindowOpen() const override { return call_qsos_.IsOpen(); }
  void OpenSetTableEditor(vocab::EntityKind kind) override;
  bool CloseSetTableEditors() override { return set_dx_.CloseForEnd() && set_ja_.CloseForEnd(); }
  void OpenDispWindow(const std::string& path) override { list_display_.Open(path); }
  void ShowFreshInDispWindow(const std::string& path) override { list_display_.ShowFresh(path); }
  void OpenSummaryWindow() override;
  void OpenContactsWindow(const confirm::ContactQuery& query) override;

  // BuildServices
  host::LogbookSession Logbook() override;
  const core::FileSystem& Files() override { return files_; }
  bool RunConfirmationBuild() override;
  confirm::BuildContext ProgramContext() override;

  // SummaryCommands
  void ChooseSummary(int mode, int band) override { summary_view_.Choose(mode, band); }
  void ExportNeeded() override { summary_view_.Export(); }
  void OpenNeededContacts(confirm::Need need, int line) override;

 private:
  core::StartupHooks Hooks();
  // What the link's effects ask of the windows that draw them.
  LinkWindows EffectsWindows();
  void PostCatchUpToMainWindow();
  // The contacts behind the status cells: the snapshot, read with the skip
  // marks the settings hold now and the operator's mode groups, as a build counts.
  confirm::ContactSource SnapshotContacts();

  const core::FileSystem& files_ = core::PlatformFileSystem();
  confirm::ProgramResources program_;
  core::Settings settings_;
  core::SnapshotPaths paths_;
  confirm::StatusTables tables_;
  status::LookupState lookup_;
  hostlink::LinkState link_state_;
  LinkEffects effects_;
  ContactsView contacts_view_;
  SummaryView summary_view_;

  // The forms. The main window carries the link's timers and receiving
  // procedure; the link writes through the effects, which the windows draw.
  forms::ReadMasterForm progress_;
  forms::DxCfmForm builder_;
  forms::TovaroForm main_;
  hostlink::WindowLink link_;
  forms::CallQsosForm call_qsos_;
  forms::SetTableForm set_dx_;
  forms::SetTableForm set_ja_;
  forms::ListDisplay list_display_;
  forms::SummaryForm summary_;
  forms::ContactsForm contacts_;
};
