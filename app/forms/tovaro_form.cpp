// Tovaro: the main window (see app/forms/tovaro_form.h).
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/forms/tovaro_form.h"
#include "app/first_place.h"
#include "app/wingui/gdi.h"
#include "confirm/build.h"
#include "confirm/program_context.h"
#include "confirm/status_files.h"
#include "core/message_box.h"
#include "core/logbook_session.h"
#include "core/messages.h"
#include "core/names.h"
#include "core/settings.h"
#include "core/window_position.h"
#include "text/sjis.h"

namespace forms {

using namespace wingui;

using namespace tovaro_form;

namespace {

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

static_assert(kLabelCount == 8, "the form's label table");

// A strip under the grid: the verdict on the entry at the left, bold in a
// colour the grid does not use, and the progress line at the right.
constexpr int kStripTop = kStatusGridBox.top + kStatusGridBox.height;
constexpr int kStripHeight = 240;
constexpr TwipsBox kVerdictBox{kStatusGridBox.left, kStripTop, 2400, kStripHeight};
constexpr TwipsBox kProgressBox{2640, kStripTop, kStatusGridBox.left + kStatusGridBox.width - 2640, kStripHeight};
constexpr TwipsBox kMainFormClient{0, 0, kStatusFormClient.width, kStripTop + kStripHeight + kStatusMarginTwips};
constexpr COLORREF kVerdictColour = RGB(192, 80, 0);

}  // namespace

TovaroForm::TovaroForm(WindowNavigation& windows, BuildServices& build, hostlink::WindowLink& link,
                       const hostlink::LinkState& link_state, LinkEffects& effects, const core::Settings& settings,
                       const core::SnapshotPaths& paths, const confirm::StatusTables& tables)
    : windows_(windows), build_(build), link_(link), link_state_(link_state), effects_(effects),
      settings_(settings), paths_(paths), tables_(tables) {}

// ---- Layout

void TovaroForm::CreateControls(const Layout& layout) {
  fonts_.Make(layout);
  CreateStatusFormControls(handle(), layout, fonts_, kLabels, labels_, MSFlexGrid1_, kMSFlexGrid1);
  CreateStripControls(layout);
  MSFlexGrid1_.SetOpenCell([this](int row, int col) { return OpenContactsOfCell(row, col); });
  SetCommands();
}

void TovaroForm::CreateStripControls(const Layout& layout) {
  verdict_font_ = MakeFormFont(kPGothic, 9, layout, true);
  lblVerdict_.Create(handle(), kLblVerdict, layout.Pixels(kVerdictBox), verdict_font_.get(), "",
                     SS_NOPREFIX | SS_LEFTNOWORDWRAP);
  lblVerdict_.SetTextColour(kVerdictColour);
  lblProgress_.Create(handle(), kLblProgress, layout.Pixels(kProgressBox), fonts_.pgothic.get(), "",
                      SS_NOPREFIX | SS_RIGHT);
}

// The grid shows the entity or area of the entry's code: a cell opens its
// contacts on the cell's band and mode group. Without an entry nothing opens.
bool TovaroForm::OpenContactsOfCell(int row, int col) {
  confirm::ContactQuery query;
  query.code = sjis::TrimBlanks(effects_.Main().view.lblCode);
  if (query.code.empty() || !confirm::QueryOfCell(row, col, query)) return false;
  windows_.OpenContactsWindow(query);
  return true;
}

// ---- Showing the model

// Only a change reaches a label (see Label::Show): its repaint comes back
// through the receiving procedure.
void TovaroForm::Refresh() {
  if (!handle()) return;
  const MainWindowModel& model = effects_.Main();
  label(kLblCode).Show(model.view.lblCode);
  label(kLblMode).Show(model.lblMode);
  label(kLblBand).Show(model.lblBand);
  label(kLabel2).Show(model.Label2);
  label(kLblEntity).Show(model.view.lblEntity);
  label(kLblEntityname).Show(model.view.lblEntityname);
  MSFlexGrid1_.Show(model.view.grid);
  lblVerdict_.Show(model.lblVerdict);
  lblProgress_.Show(model.lblProgress);
}

// ---- Menu

namespace {

HMENU CreateMainMenu() {
  MenuBar menu;
  menu.Add(kMnuEnd, "終了").Add(kMnuDX_cfm, "DX_cfm").Add(kMnuCall_QSOs, "Call_QSOs").Add(kMnuSummary, "集計");
  return menu.Release();
}

}  // namespace

// The "Hamlog" item is hidden by taking it out of the menu bar, and shown by
// putting it back second.
void TovaroForm::ShowHamlogItem(bool show) {
  ShowMenuBarItem(handle(), menu_, kMnuHamlog, "Hamlog", 1, show);
}

// Closing by any means: the link lets go and the position is stored; the
// logbook stays open and the status tables are not written back. The
// call-sign window goes too: without the link it would never change again.
void TovaroForm::CloseMainWindow() {
  link_.Detach(handle());
  SavePosition(paths_.app_dir, kPositionSection);
  windows_.CloseCallQsosWindow();
  Destroy();
}

void TovaroForm::mnuEnd_Click() {
  // The editors' entries are written first: an editor whose table cannot be
  // written keeps Tovaro running with them, unless the operator discards them.
  if (!windows_.CloseSetTableEditors()) return;
  // Tables that never held the status files would overwrite them with blanks.
  if (status_loaded) {
    confirm::BuildContext context = build_.ProgramContext();
    confirm::FinishBuild(context);
  }
  link_.Detach(handle());
  SavePosition(paths_.app_dir, kPositionSection);
  hostlink::CloseHostProgram(reinterpret_cast<HWND>(link_state_.host_window));
  windows_.CloseCallQsosWindow();
  Destroy();
  // "終了" ends the program, whatever other window (the list display) is
  // still open; the editors have written their tables and gone.
  PostQuitMessage(0);
}

void TovaroForm::mnuHamlog_Click() {
  ShowHamlogItem(false);
  if (!settings_.hdb_path.empty()) link_.StartHostProgram(settings_.hdb_path, handle());
}

void TovaroForm::mnuDX_cfm_Click() {
  call_window_returns_ = windows_.CallQsosWindowOpen();
  hostlink::CloseHostProgram(hostlink::FindHostWindow());
  CloseMainWindow();
  windows_.OpenBuilderWindow();
}

void TovaroForm::SetCommands() {
  SetCommand(kMnuEnd, [this] { mnuEnd_Click(); });
  SetCommand(kMnuHamlog, [this] {
    if (IsMenuBarItemShown(menu_, kMnuHamlog)) mnuHamlog_Click();
  });
  SetCommand(kMnuDX_cfm, [this] { mnuDX_cfm_Click(); });
  SetCommand(kMnuCall_QSOs, [this] { windows_.OpenCallQsosWindow(); });
  SetCommand(kMnuSummary, [this] { windows_.OpenSummaryWindow(); });
}

LRESULT TovaroForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The link sees every message first; only its catch-up ends there.
  if (link_.Receive(handle(), message, wparam, lparam)) return 0;
  switch (message) {
    case WM_TIMER:
      if (!link_.OnLinkTimer(handle(), wparam)) break;
      if (first_place_pending_) FollowLogbookFirstPlace();
      return 0;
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

// The logbook's window appears after the main window when Tovaro starts it,
// so its place is followed on the link's timer ticks until it is shown.
void TovaroForm::FollowLogbookFirstPlace() {
  RECT now{};
  GetWindowRect(handle(), &now);
  if (IsWindowVisible(handle()) && !EqualRect(&now, &shown_at_)) {
    first_place_pending_ = false;  // the operator has placed it
    return;
  }
  if (PlaceClearOf(handle(), hostlink::FindHostWindow())) first_place_pending_ = false;
}

// The log's record count (-1 when it cannot be counted).
std::int64_t TovaroForm::CountRecords(const std::string& path) {
  return host::DatabaseRecordCount(build_.Logbook(), path);
}

// The link's side of the load: the record count, then the logbook program
// started or offered.
void TovaroForm::StartLink() {
  core::SaveSettings(paths_.app_dir, settings_);
  link_.StartFrom(CountRecords(paths_.hdb_read_path));
  // On starts the logbook, or follows the one already running; off, the
  // "Hamlog" item offers the start, and Tovaro follows a logbook the
  // operator starts.
  if (settings_.auto_flag.on()) {
    link_.StartAttach(handle());
    link_.StartHostProgram(settings_.hdb_path, handle());
  } else {
    ShowHamlogItem(true);
    link_.StartAttach(handle());
  }
}

void TovaroForm::Open() {
  if (!settings_.hdb_path.empty()) {
    // Without readable status files there is nothing to show: build them first.
    confirm::BuildContext context = build_.ProgramContext();
    if (!confirm::LoadStatusFiles(context)) return windows_.OpenBuilderWindow();
    status_loaded = true;
  }
  link_.Restart();
  // Nothing of an entry or a count seen by a window before this one.
  effects_.StartMainWindow();
  Layout layout = Layout::FromScreen();
  menu_ = CreateMainMenu();
  if (!CreateForm(kCaption, layout.OuterSize(kMainFormClient, WS_OVERLAPPEDWINDOW, true), menu_)) return;
  CreateControls(layout);
  Refresh();
  int show = RestorePosition(paths_.app_dir, kPositionSection);
  first_place_pending_ = !HasStoredPosition(paths_.app_dir, kPositionSection);
  if (first_place_pending_) FollowLogbookFirstPlace();  // a logbook already there
  if (!settings_.hdb_path.empty()) StartLink();
  SetCaption(kCaption);
  Show(show);
  if (first_place_pending_) GetWindowRect(handle(), &shown_at_);
  if (std::exchange(call_window_returns_, false)) windows_.OpenCallQsosWindow();
}

}  // namespace forms
