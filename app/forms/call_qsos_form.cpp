// Call_QSOs: the call-sign window (see app/forms/call_qsos_form.h).
#include <windows.h>

#include <string>
#include <vector>

#include "app/forms/call_qsos_form.h"
#include "app/first_place.h"
#include "app/wingui/gdi.h"
#include "text/sjis.h"

namespace forms {

using namespace wingui;

using namespace call_qsos_form;

namespace {

constexpr const char* kPositionSection = "Position_Call_QSOs";
constexpr LabelLayout kLabels[] = {
    {kLabel1, "Call  ：", {120, 120, 825, 180}, LabelFont::kGothic},
    {kLblCall, nullptr, {960, 120, 1485, 180}, LabelFont::kGothic},
    {kLabel2, "Code ： ", {2760, 120, 585, 180}, LabelFont::kGothic},
    {kLblCode, nullptr, {3480, 120, 1095, 180}, LabelFont::kGothic},
    {kLabel10, "Entity ：", {120, 360, 825, 180}, LabelFont::kGothic},
    {kLblEntity, nullptr, {960, 360, 405, 180}, LabelFont::kGothic},
    {kLblEntityname, nullptr, {1680, 360, 3105, 180}, LabelFont::kPGothic},
};
constexpr int kLabelCount = static_cast<int>(sizeof kLabels / sizeof kLabels[0]);
static_assert(kLabels[kLabelCount - 1].id == kLabel1 + kLabelCount - 1, "labels in id order");
constexpr TwipsBox kListBox{960, 120, 2055, 2535};

HMENU CreateCallMenu() {
  MenuBar menu;
  menu.Add(kMnuEnd, "終了")
      .AddPopup("Set", {{kMnuSet_DX, "Set_DX"}, {kMnuSet_JA, "Set_JA"}})
      .Add(kMnuSearch, "Search")
      .Add(kMnuSearchCancel, "SearchCancel")
      .Add(kMnuDX_cfm, "DX_cfm");
  return menu.Release();
}

static_assert(kLabelCount == 7, "the form's label table");

}  // namespace

CallQsosForm::CallQsosForm(WindowNavigation& windows, LinkEffects& effects, const core::SnapshotPaths& paths)
    : windows_(windows), effects_(effects), paths_(paths) {}

void CallQsosForm::CreateControls(const Layout& layout) {
  fonts_.Make(layout);
  // List1 lies over the labels and the grid while it is shown: the others
  // leave its area alone when they repaint.
  CreateStatusFormControls(handle(), layout, fonts_, kLabels, labels_, MSFlexGrid1_, kMSFlexGrid1,
                           SS_NOPREFIX | WS_CLIPSIBLINGS);
  HWND grid = MSFlexGrid1_.handle();
  SetWindowLongPtrA(grid, GWL_STYLE, GetWindowLongPtrA(grid, GWL_STYLE) | WS_CLIPSIBLINGS);
  List1_.Create(handle(), kList1, layout.Pixels(kListBox), fonts_.gothic.get());
  List1_.onSelectionChange = [this] { List1_Click(); };
  MSFlexGrid1_.SetOpenCell([this](int row, int col) { return OpenContactsOfCell(row, col); });
  SetCommands();
}

// The grid shows one call's own contacts: a cell opens them on the cell's
// band and mode group. Without a call shown nothing opens.
bool CallQsosForm::OpenContactsOfCell(int row, int col) {
  confirm::ContactQuery query;
  query.call = sjis::TrimBlanks(effects_.Call().lblCall);
  if (query.call.empty() || !confirm::QueryOfCell(row, col, query)) return false;
  windows_.OpenContactsWindow(query);
  return true;
}

bool CallQsosForm::Load() {
  if (handle()) return true;
  Layout layout = Layout::FromScreen();
  if (!CreateForm(kCaption, layout.OuterSize(kStatusFormClient, WS_OVERLAPPEDWINDOW, true), CreateCallMenu())) {
    return false;
  }
  CreateControls(layout);
  FillList();
  EnableSearch();
  ShowList(false);
  SetCaption(kCaption);
  Refresh();
  return true;
}

void CallQsosForm::Open() {
  // The model first: the list shows the tables it reads.
  effects_.OpenCallView();
  if (!Load()) return;
  if (shown_) {
    Show(SW_SHOW);
  } else {
    // Placed when first shown, not when loaded hidden: the main window may
    // have moved since.
    PlaceFirst(handle(), FirstPlace::kBelowMain, windows_.MainWindowHandle());
    Show(RestorePosition(paths_.app_dir, kPositionSection));
    shown_ = true;
  }
  SetForegroundWindow(handle());
}

// A window that was only ever loaded hidden has no place of the operator's
// to store.
void CallQsosForm::Close() {
  if (!handle()) return;
  if (shown_) SavePosition(paths_.app_dir, kPositionSection);
  Destroy();
}

// A later open reads the tables again, so edits made meanwhile show.
void CallQsosForm::OnDestroyed() {
  effects_.CloseCallView();
  shown_ = false;
}

void CallQsosForm::Refresh() {
  if (!handle()) return;
  const status::CallView& view = effects_.Call();
  label(kLblCall).Show(view.lblCall);
  label(kLblCode).Show(view.lblCode);
  label(kLblEntity).Show(view.lblEntity);
  label(kLblEntityname).Show(view.lblEntityname);
  MSFlexGrid1_.Show(view.grid);
}

void CallQsosForm::FillList() {
  List1_.Clear();
  // Added in table order: the position in List1 is the position in the tables.
  for (const std::string& call : status::SpecialCallList(effects_.SpecialTables())) List1_.Add(call);
}

void CallQsosForm::EnableSearch() {
  HMENU menu = GetMenu(handle());
  const UINT state = MF_BYCOMMAND | (List1_.Count() > 0 ? MF_ENABLED : MF_GRAYED);
  EnableMenuItem(menu, kMnuSearch, state);
  EnableMenuItem(menu, kMnuSearchCancel, state);
  DrawMenuBar(handle());
}

bool CallQsosForm::MenuEnabled(int id) const {
  return (GetMenuState(GetMenu(handle()), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

void CallQsosForm::ShowList(bool show) {
  if (show) SetWindowPos(List1_.handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  List1_.SetVisible(show);
}

void CallQsosForm::List1_Click() {
  const int chosen = List1_.Selected();
  if (chosen < 0) return;
  effects_.ChooseSpecialCall(static_cast<std::size_t>(chosen));
  ShowList(false);
}

void CallQsosForm::mnuSet_Click(vocab::EntityKind kind) {
  Close();
  windows_.OpenSetTableEditor(kind);
}

void CallQsosForm::SetCommands() {
  SetCommand(kMnuEnd, [this] { Close(); });
  SetCommand(kMnuSet_DX, [this] { mnuSet_Click(vocab::EntityKind::kDx); });
  SetCommand(kMnuSet_JA, [this] { mnuSet_Click(vocab::EntityKind::kJa); });
  SetCommand(kMnuSearch, [this] {
    if (MenuEnabled(kMnuSearch)) ShowList(true);
  });
  SetCommand(kMnuSearchCancel, [this] {
    if (MenuEnabled(kMnuSearchCancel)) ShowList(false);
  });
  SetCommand(kMnuDX_cfm, [] {});  // this window's DX_cfm has no action
}

LRESULT CallQsosForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) EnableSearch();
      break;
    case WM_LBUTTONDOWN:
      ShowList(false);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace forms
