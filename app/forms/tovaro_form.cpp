// Tovaro: the main window.
//
// The main window (the Tovaro form): the entry's entity code, mode, band and
// record count, the entity's name and the status grid, kept up to date by the
// link to the logbook window; its menu ends Tovaro, starts the logbook
// program and opens the builder.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/host_link_win.h"
#include "app/wingui/layout.h"
#include "app/status_form_layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/forms/tovaro_form_ids.h"
#include "app/wingui/window.h"
#include "confirm/build.h"
#include "confirm/program_context.h"
#include "confirm/status_files.h"
#include "confirm/status_lookup.h"
#include "confirm/summary.h"
#include "core/file_ops.h"
#include "core/startup.h"
#include "core/host_binding.h"
#include "core/message_box.h"
#include "core/messages.h"
#include "core/names.h"
#include "core/settings.h"
#include "status/special_lookup.h"

namespace {

using namespace tovaro_form;

constexpr const char* kPositionSection = "Position_Tovaro";
constexpr LabelLayout kLabels[] = {
    {kLabel11, "Code   ：", {120, 120, 825, 180}, LabelFont::kGothic},
    {kLblCode, nullptr, {960, 120, 765, 180}, LabelFont::kGothic},
    {kLblMode, nullptr, {2040, 120, 525, 180}, LabelFont::kGothic},
    {kLblBand, nullptr, {2880, 120, 840, 180}, LabelFont::kGothic},
    {kLabel2, nullptr, {3840, 120, 825, 180}, LabelFont::kPGothic},
    {kLabel10, "Entity ：", {120, 360, 825, 180}, LabelFont::kGothic},
    {kLblEntity, nullptr, {960, 360, 405, 180}, LabelFont::kGothic},
    {kLblEntityname, nullptr, {1680, 360, 3105, 180}, LabelFont::kPGothic},
};
constexpr int kLabelCount = static_cast<int>(sizeof kLabels / sizeof kLabels[0]);
static_assert(kLabels[kLabelCount - 1].id == kLabel11 + kLabelCount - 1, "labels in id order");

// The main window and what it shows, as the lookups and the link write it.
class TovaroForm : public Window, public hostlink::LinkScreen {
 public:
  void Open(SessionState& state, confirm::ProgramResources& resources);
  void ShowHamlogItem(bool show);

  // What the logbook link shows.
  void ShowEntry(std::string_view code, std::string_view mode, std::string_view band) override;
  void ClearEntry() override;
  void ResetGrids() override;
  void ShowStatus(vocab::EntityKind kind) override;
  void SpecialLookup(vocab::EntityKind kind) override;
  void MarkWorked(vocab::EntityKind kind, const hostlink::StoredCell& cell) override;
  void ShowRecordCount(std::string_view count) override { Label2 = count; }
  void Refresh() override;
  void PostCatchUp() override { hostlink::PostCatchUp(handle()); }

  status::MainView view;
  confirm::ProgramResources* program = nullptr;  // the caller's, set by Open
  std::string lblMode, lblBand, Label2;
  bool status_loaded = false;  // the status tables hold the status files

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls(const Layout& layout);
  bool OnMenu(int id);
  void CloseMainWindow();
  void mnuEnd_Click();
  void mnuHamlog_Click();
  void mnuDX_cfm_Click();
  void mnuSummary_Click();

  HMENU menu_ = nullptr;  // owned by the window
  StatusFormFonts fonts_;
  Label& label(ControlId id) { return labels_[id - kLabel11]; }  // the table runs in id order

  Label labels_[kLabelCount];
  StatusGridControl MSFlexGrid1_;
};

TovaroForm& TheForm() {
  static TovaroForm form;
  return form;
}

// ---- Layout

void TovaroForm::CreateControls(const Layout& layout) {
  fonts_.Make(layout);
  CreateStatusFormControls(handle(), layout, fonts_, kLabels, labels_, MSFlexGrid1_, kMSFlexGrid1);
}

// ---- Showing the model

// Only a change reaches a label (see Label::Show): its repaint comes back
// through the receiving procedure.
void TovaroForm::Refresh() {
  if (!handle()) return;
  label(kLblCode).Show(view.lblCode);
  label(kLblMode).Show(lblMode);
  label(kLblBand).Show(lblBand);
  label(kLabel2).Show(Label2);
  label(kLblEntity).Show(view.lblEntity);
  label(kLblEntityname).Show(view.lblEntityname);
  MSFlexGrid1_.Show(view.grid);
}

void TovaroForm::ShowEntry(std::string_view code, std::string_view mode, std::string_view band) {
  view.lblCode = code;
  lblMode = mode;
  lblBand = band;
}

void TovaroForm::ClearEntry() {
  view.lblCode.clear();
  lblMode.clear();
  lblBand.clear();
  view.lblEntity.clear();
  view.lblEntityname.clear();
}

void TovaroForm::ResetGrids() {
  status::ResetStatusGrid(view.grid);
  ResetCallQsosWindow(Session(), *program);
}

void TovaroForm::ShowStatus(vocab::EntityKind kind) { confirm::ShowStatus(kind, Session(), view); }

void TovaroForm::SpecialLookup(vocab::EntityKind kind) { CallQsosSpecialLookup(kind, Session(), *program, view); }

void TovaroForm::MarkWorked(vocab::EntityKind kind, const hostlink::StoredCell& cell) {
  confirm::MarkWorked(kind, Session(), cell.code, cell.band, cell.mode);
}

// ---- Menu

HMENU CreateMainMenu() {
  MenuBar menu;
  menu.Add(kMnuEnd, "終了").Add(kMnuDX_cfm, "DX_cfm").Add(kMnuCall_QSOs, "Call_QSOs").Add(kMnuSummary, "集計");
  return menu.Release();
}

// The "Hamlog" item is hidden by taking it out of the menu bar, and shown by
// putting it back second.
void TovaroForm::ShowHamlogItem(bool show) {
  ShowMenuBarItem(handle(), menu_, kMnuHamlog, "Hamlog", 1, show);
}

// Closing by any means: the link lets go and the position is stored; the
// logbook stays open and the status tables are not written back. The
// call-sign window goes too: without the link it would never change again.
void TovaroForm::CloseMainWindow() {
  SessionState& state = Session();
  hostlink::Detach(handle());
  SavePosition(state, kPositionSection);
  CloseCallQsosWindow(state);
  Destroy();
}

void TovaroForm::mnuEnd_Click() {
  SessionState& state = Session();
  // Tables that never held the status files would overwrite them with blanks.
  if (status_loaded) {
    confirm::BuildContext context = confirm::ProgramContext(state, *program);
    confirm::FinishBuild(context);
  }
  hostlink::Detach(handle());
  SavePosition(state, kPositionSection);
  hostlink::CloseHostProgram(reinterpret_cast<HWND>(state.host_window));
  CloseCallQsosWindow(state);
  Destroy();
  // "終了" ends the program, whatever other window (an editor, the list
  // display) is still open.
  PostQuitMessage(0);
}

void TovaroForm::mnuHamlog_Click() {
  SessionState& state = Session();
  ShowHamlogItem(false);
  if (!state.hdb_path.empty()) hostlink::StartHostProgram(state, handle());
}

void TovaroForm::mnuDX_cfm_Click() {
  hostlink::CloseHostProgram(hostlink::FindHostWindow());
  CloseMainWindow();
  OpenBuilderWindow(Session(), *program);
}

// The status as the window holds it, worked marks of this run included.
void TovaroForm::mnuSummary_Click() {
  SessionState& state = Session();
  if (!confirm::WriteSummaryReport(state)) {
    core::ShowMessage(msg::CannotWrite(state.app_dir + names::kSummaryFile));
    return;
  }
  ShowFreshInDispWindow(state, state.app_dir + names::kSummaryFile);
}

bool TovaroForm::OnMenu(int id) {
  switch (id) {
    case kMnuEnd: mnuEnd_Click(); return true;
    case kMnuHamlog:
      if (IsMenuBarItemShown(menu_, kMnuHamlog)) mnuHamlog_Click();
      return true;
    case kMnuDX_cfm: mnuDX_cfm_Click(); return true;
    case kMnuCall_QSOs: OpenCallQsosWindow(Session(), *program); return true;
    case kMnuSummary: mnuSummary_Click(); return true;
  }
  return false;
}

LRESULT TovaroForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The link sees every message first; only its catch-up ends there.
  if (hostlink::Receive(Session(), *program, handle(), message, wparam, lparam)) return 0;
  switch (message) {
    case WM_TIMER:
      if (hostlink::OnLinkTimer(Session(), handle(), wparam)) return 0;
      break;
    case WM_COMMAND:
      if (HIWORD(wparam) == 0 && OnMenu(LOWORD(wparam))) return 0;
      break;
    case WM_ACTIVATE:
      // The grid is the window's one control that takes the keyboard: a
      // user who switches to Tovaro lands on it and reads it cell by cell.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) {
        SetFocus(MSFlexGrid1_.handle());
        return 0;
      }
      break;
    case WM_CLOSE:
      CloseMainWindow();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

// ---- Load

std::string CountRecords(host::LibraryBinding& logbook, const std::string& path) {
  const host::LogbookSession session = logbook.Session();
  const host::HostApi& api = *session.api;
  void* work = session.database_work;
  api.dbf_open(path.c_str(), work);
  std::int32_t count = api.dbf_rcount(work);
  api.dbf_close(work);
  return std::to_string(count);
}

// The link's side of the load: the record count, then the logbook program
// started or offered.
void StartLink(SessionState& state, TovaroForm& form) {
  SaveSettings(state);
  state.record_count = CountRecords(form.program->logbook, state.hdb_read_path);
  // "1" starts the logbook, or follows the one already running; any other
  // value is off: the "Hamlog" item offers the start, and Tovaro follows a
  // logbook the operator starts.
  if (state.auto_flag == "1") {
    hostlink::StartAttach(form.handle());
    hostlink::StartHostProgram(state, form.handle());
  } else {
    form.ShowHamlogItem(true);
    hostlink::StartAttach(form.handle());
  }
}

void TovaroForm::Open(SessionState& state, confirm::ProgramResources& resources) {
  program = &resources;
  if (!state.hdb_path.empty()) {
    // Without readable status files there is nothing to show: build them first.
    confirm::BuildContext context = confirm::ProgramContext(state, resources);
    if (!confirm::LoadStatusFiles(context)) return OpenBuilderWindow(state, resources);
    status_loaded = true;
  }
  state.append_pending = "0";
  Layout layout = Layout::FromScreen();
  menu_ = CreateMainMenu();
  if (!CreateForm(kCaption, layout.OuterSize(kStatusFormClient, WS_OVERLAPPEDWINDOW, true), menu_)) return;
  CreateControls(layout);
  status::ResetStatusGrid(view.grid);
  Refresh();
  hostlink::SetLinkScreen(*this);
  int show = RestorePosition(state, kPositionSection);
  if (!state.hdb_path.empty()) StartLink(state, *this);
  SetCaption(kCaption);
  Show(show);
}

}  // namespace

void OpenMainWindow(SessionState& state, confirm::ProgramResources& program) { TheForm().Open(state, program); }

HWND MainWindowHandle() { return TheForm().handle(); }

status::MainView& MainWindowView() { return TheForm().view; }

void RefreshMainWindow() { TheForm().Refresh(); }
