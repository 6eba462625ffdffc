// DX_cfm: the builder (see app/forms/dx_cfm_form.h).
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "app/forms/dx_cfm_form.h"
#include "app/builder_icons.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/first_place.h"
#include "core/message_box.h"
#include "core/snapshot_refresh.h"

namespace forms {

using namespace wingui;

using namespace dx_cfm_form;

namespace {

constexpr const char* kPositionSection = "Position_DX_cfm";
constexpr int kFontPoints = 9;
constexpr int kIconTwips = 240;  // the toolbar images: 16 pixels at 96 DPI
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

constexpr const char* kOpenTitle = "Hamlog用 *.hdbを開く";
// One filter, "Hamlog 用　*.hdb|*.hdb", as the dialog takes it: pairs of
// NUL-ended texts and one more NUL.
constexpr char kOpenFilter[] = "Hamlog 用　*.hdb\0*.hdb\0";
constexpr const char* kMarkLabelTip = "このマークのデータは処理しません。";
constexpr const char* kMarkBoxTip = "半角で、区切らずに入力する。";
constexpr int kMarkBytes = 255;  // what the settings file gives back

const std::vector<ToolbarButton> kToolbarButtons = {
    {kOpen, "開く", "Hamlog.hdb または　DX_cfm_0?.csv を開く", kOpenImage},
    {kStart, "開始", "ﾌﾟﾛｸﾞﾗﾑの実行を開始する", kStartImage},
    {kBack, "戻る", "DX_cfm を終了します。", kBackImage},
};

// Places in twips below the toolbar, as the form was designed.
struct LabelLayout {
  ControlId id;
  const char* text;  // fixed caption, or null for a label the program writes
  TwipsBox box;
  const char* tooltip;
};

constexpr LabelLayout kLabels[] = {
    {kLblIn_1, "入力", {120, 120, 600, 240}, nullptr},
    {kLbl_In_f1, nullptr, {780, 120, 3600, 240}, nullptr},
    {kLblOut, "出力", {120, 420, 600, 240}, nullptr},
    {kLblOut_f1, nullptr, {780, 420, 3600, 240}, nullptr},
    {kLabel2, "入力件数 ：", {120, 720, 1200, 240}, nullptr},
    {kLbl_In_r1, nullptr, {1380, 720, 840, 240}, nullptr},
    {kLblMsg, nullptr, {120, 1020, 3000, 240}, nullptr},
    {kLabel5, "無視する QSL 転送先 マーク", {120, 1380, 2880, 240}, kMarkLabelTip},
    {kLabel3, "無視する QSL 発行済みマーク", {120, 1740, 2880, 240}, kMarkLabelTip},
    {kLabel1, "QSL受領あきらめマーク", {120, 2100, 2880, 240}, kMarkLabelTip},
};
constexpr int kLabelCount = static_cast<int>(sizeof kLabels / sizeof kLabels[0]);

constexpr ControlId kMarkBoxIds[] = {kTxtQSL_Q, kTxtQSL_S, kTxtQSL_L};
constexpr TwipsBox kMarkBoxes[] = {{3060, 1340, 1320, 300}, {3060, 1700, 1320, 300}, {3060, 2060, 1320, 300}};
constexpr TwipsBox kCheck2Box{120, 2460, 5280, 270};
constexpr TwipsBox kCheck1Box{120, 2790, 5280, 270};
constexpr TwipsBox kBodyBox{0, 0, 5520, 3180};
constexpr const char* kCheck2Text = "ｺｰﾙの最初が J,7,8 でcodeが５以下なら500A";
constexpr const char* kCheck1Text = "Hamlog.hdb が更新されていれば自動起動する";

TwipsBox Below(const TwipsBox& box, int toolbar_twips) {
  return TwipsBox{box.left, box.top + toolbar_twips, box.width, box.height};
}

static_assert(kLabelCount == 10, "the form's label table");

}  // namespace

DxCfmForm::DxCfmForm(WindowNavigation& windows, BuildServices& build, core::Settings& settings,
                     core::SnapshotPaths& paths)
    : windows_(windows), build_(build), settings_(settings), paths_(paths) {}

// ---- Layout

Label& DxCfmForm::label(int id) {
  for (int i = 0; i < kLabelCount; ++i)
    if (kLabels[i].id == id) return labels_[i];
  return labels_[0];
}

void DxCfmForm::CreateControls(const Layout& layout) {
  gothic_ = MakeFormFont(kGothic, kFontPoints, layout);
  icons_ = MakeBuilderIcons(layout.X(kIconTwips));
  Toolbar1_.Create(handle(), kToolbar1, icons_.get(), kToolbarButtons, gothic_.get());
  SetCommand(kOpen, [this] { Open_Click(); });
  SetCommand(kStart, [this] { Start_Click(); });
  SetCommand(kBack, [this] { END_2(); });
  // The body sits below the toolbar, whatever height the toolbar took.
  const int toolbar_twips = MulDiv(Toolbar1_.Height(), kTwipsPerInch, layout.Y(kTwipsPerInch));
  tips_.Create(handle());
  for (int i = 0; i < kLabelCount; ++i) {
    const LabelLayout& l = kLabels[i];
    const DWORD style = SS_NOPREFIX | (l.tooltip ? SS_NOTIFY : 0);
    labels_[i].Create(handle(), l.id, layout.Pixels(Below(l.box, toolbar_twips)), gothic_.get(),
                      l.text ? l.text : "", style);
    labels_[i].SetTextColour(kBlack);
    if (l.tooltip) tips_.Add(labels_[i].handle(), l.tooltip);
  }
  for (int i = 0; i < 3; ++i) {
    marks_[i].Create(handle(), kMarkBoxIds[i], layout.Pixels(Below(kMarkBoxes[i], toolbar_twips)), gothic_.get());
    marks_[i].SetLimit(kMarkBytes);
    tips_.Add(marks_[i].handle(), kMarkBoxTip);
  }
  // The export always applies the 500A rule; the box only tells of it.
  Check2_.Create(handle(), kCheck2, layout.Pixels(Below(kCheck2Box, toolbar_twips)), gothic_.get(), kCheck2Text);
  Check2_.SetChecked(true);
  Check2_.Enable(false);
  Check2_.SetTextColour(kBlack);
  Check1_.Create(handle(), kCheck1, layout.Pixels(Below(kCheck1Box, toolbar_twips)), gothic_.get(), kCheck1Text);
  Check1_.onClick = [this] { Check1_Click(); };
  // The paths and the count the program writes are blue; the database's and
  // Check1's colours follow the form (ShowColours).
  label(kLblOut_f1).SetTextColour(kBlue);
  label(kLbl_In_r1).SetTextColour(kBlue);
  // The client area: the toolbar and the body under it.
  RECT client = layout.Pixels(kBodyBox);
  client.bottom += Toolbar1_.Height();
  AdjustWindowRect(&client, WS_OVERLAPPEDWINDOW, FALSE);
  SetWindowPos(handle(), nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Showing the form

// Colours change without a change of text; a control repaints when its colour changes.
void DxCfmForm::ShowColours() {
  label(kLbl_In_f1).SetTextColour(form_.lbl_In_f1_colour == confirm::TextColour::kBlue  ? kBlue
                                  : form_.lbl_In_f1_colour == confirm::TextColour::kRed ? kRed
                                                                                        : kBlack);
  Check1_.SetTextColour(form_.check1 ? kBlue : kBlack);
}

void DxCfmForm::ShowForm() {
  label(kLbl_In_f1).Show(form_.lbl_In_f1);
  label(kLblOut_f1).Show(form_.lblOut_f1);
  label(kLbl_In_r1).Show(form_.lbl_In_r1);
  label(kLblMsg).Show(form_.lblMsg);
  Check1_.SetChecked(form_.check1);
  Toolbar1_.EnableButton(kOpen, form_.open_enabled);
  Toolbar1_.EnableButton(kStart, form_.start_enabled);
  Toolbar1_.EnableButton(kBack, form_.back_enabled);
  ShowColours();
}

void DxCfmForm::Repaint() {
  RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void DxCfmForm::ReadMarkBoxes() {
  form_.txtQSL_Q = marks_[0].Text();
  form_.txtQSL_S = marks_[1].Text();
  form_.txtQSL_L = marks_[2].Text();
}

// ---- Events

void DxCfmForm::Open_Click() {
  if (!form_.open_enabled) return;
  char path[MAX_PATH * 2] = "";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = handle();
  dialog.lpstrFilter = kOpenFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrTitle = kOpenTitle;
  // The program's files are named from app_dir, but the current folder stays put all the same.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog) || !handle()) return;  // cancelled: nothing changes
  confirm::BuildContext context = build_.ProgramContext();
  confirm::OpenDatabase(context, form_, path);
  ShowForm();
  Repaint();
}

void DxCfmForm::Start_Click() {
  if (!form_.start_enabled || form_.building) return;
  ReadMarkBoxes();
  confirm::BuildContext context = build_.ProgramContext();
  confirm::StartBuild(context, form_, [this] {
    ShowForm();
    Repaint();
  });
  // A Back or a close asked for while the build ran is taken now.
  switch (form_.pending) {
    case confirm::PendingClose::kBack:
      confirm::FinishBack(context, form_);
      GoBack();
      break;
    case confirm::PendingClose::kClose: Destroy(); break;
    case confirm::PendingClose::kNone: break;
  }
}

void DxCfmForm::END_2() {
  if (!form_.back_enabled || form_.pending != confirm::PendingClose::kNone) return;
  ReadMarkBoxes();
  confirm::BuildContext context = build_.ProgramContext();
  if (confirm::BackRequested(context, form_)) GoBack();
}

void DxCfmForm::Check1_Click() {
  confirm::Check1Click(paths_.app_dir, settings_, form_, Check1_.Checked());
  ShowColours();
}

// The main window takes over: it reads the database the builder chose, and
// its link finds the call-sign index and appends contacts in a snapshot of
// that same database, refreshed here when the choice changed or none exists.
// A database chosen but never built is built now, under the progress window
// as after the start-up's refresh: else the main window would show the
// previous log's status. The stamp is recorded only for a snapshot refreshed
// over a status built from the same database.
void DxCfmForm::HandOverToMainWindow(bool database_chosen, bool chosen_unbuilt) {
  bool built = true;
  if (chosen_unbuilt) {
    windows_.OpenProgressWindow();
    built = build_.RunConfirmationBuild();
    windows_.CloseProgressWindow();
  }
  const core::FileSystem& files = build_.Files();
  const std::string& database = settings_.hdb_path;
  if (!database.empty()) {
    paths_.hdb_read_path = database;
    if (files.FileExists(database)) {
      core::SnapshotPlan plan;
      if (!core::AimSnapshot(files, paths_, database, core::ShowMessage, plan)) {
        core::ForgetDatabaseStamp(settings_);
      } else if ((database_chosen || !files.FileExists(paths_.snapshot_hdb)) &&
                 core::ReplaceSnapshot(files, paths_.app_dir, plan, settings_, core::ShowMessage) && built) {
        settings_.hdb_stamp = files.FileStamp(database);  // refreshed now
      }
    }
  }
  windows_.OpenMainWindow();
}

// The window goes before the hand-over: the main window may open the
// builder again at once.
void DxCfmForm::GoBack() {
  SavePosition(paths_.app_dir, kPositionSection);
  const bool database_chosen = form_.database_chosen, chosen_unbuilt = form_.chosen_unbuilt;
  Destroy();
  HandOverToMainWindow(database_chosen, chosen_unbuilt);
}

LRESULT DxCfmForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      // Closing by the frame waits for a running build, as Back does.
      if (form_.building) {
        form_.pending = confirm::PendingClose::kClose;
        return 0;
      }
      Destroy();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

// ---- Load

void DxCfmForm::Open() {
  if (handle()) return;
  form_ = {};
  const Layout layout = Layout::FromScreen();
  if (!CreateForm(kCaption, layout.OuterSize(kBodyBox, WS_OVERLAPPEDWINDOW, false))) return;
  CreateControls(layout);
  PlaceFirst(handle(), FirstPlace::kCentred);
  const int show = RestorePosition(paths_.app_dir, kPositionSection);
  confirm::BuildContext context = build_.ProgramContext();
  confirm::LoadBuilderForm(context, form_);
  marks_[0].SetText(form_.txtQSL_Q);
  marks_[1].SetText(form_.txtQSL_S);
  marks_[2].SetText(form_.txtQSL_L);
  ShowForm();
  Show(show);
}

}  // namespace forms
