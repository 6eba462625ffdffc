// Call_QSOs: the call-sign window.
//
// The call-sign window (Call_QSOs): labels for the call sign and its entity,
// its own status grid, and the list of the special call signs to choose from.
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/forms/call_qsos_form_ids.h"
#include "app/wingui/controls.h"
#include "app/first_place.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/status_form_layout.h"
#include "app/wingui/status_grid_control.h"
#include "app/wingui/window.h"
#include "core/host_binding.h"
#include "status/call_scan.h"
#include "tables/special_table.h"

namespace {

using namespace call_qsos_form;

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

class CallQsosForm : public Window {
 public:
  // Creates the window hidden with its tables; false when it cannot be made.
  // `resources` (the caller's) serve its lookups while it lives.
  bool Load(SessionState& state, confirm::ProgramResources& resources);
  void Open(SessionState& state, confirm::ProgramResources& resources);
  void Close(SessionState& state);
  void Refresh();

  status::CallView view;
  status::SpecialTables tables;
  confirm::ProgramResources* program = nullptr;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDestroyed() override;

 private:
  void CreateControls(const Layout& layout);
  void FillList();
  void EnableSearch();
  bool MenuEnabled(int id) const;
  void ShowList(bool show);
  void List1_Click();
  void mnuSet_Click(vocab::EntityKind kind);
  bool OnMenu(int id);
  Label& label(ControlId id) { return labels_[id - kLabel1]; }

  bool shown_ = false;  // shown at least once since it was loaded
  StatusFormFonts fonts_;
  Label labels_[kLabelCount];
  StatusGridControl MSFlexGrid1_;
  ListBox List1_;
};

CallQsosForm& TheForm() {
  static CallQsosForm form;
  return form;
}

HMENU CreateCallMenu() {
  MenuBar menu;
  menu.Add(kMnuEnd, "終了")
      .AddPopup("Set", {{kMnuSet_DX, "Set_DX"}, {kMnuSet_JA, "Set_JA"}})
      .Add(kMnuSearch, "Search")
      .Add(kMnuSearchCancel, "SearchCancel")
      .Add(kMnuDX_cfm, "DX_cfm");
  return menu.Release();
}

void CallQsosForm::CreateControls(const Layout& layout) {
  fonts_.Make(layout);
  // List1 lies over the labels and the grid while it is shown: the others
  // leave its area alone when they repaint.
  CreateStatusFormControls(handle(), layout, fonts_, kLabels, labels_, MSFlexGrid1_, kMSFlexGrid1,
                           SS_NOPREFIX | WS_CLIPSIBLINGS);
  HWND grid = MSFlexGrid1_.handle();
  SetWindowLongPtrA(grid, GWL_STYLE, GetWindowLongPtrA(grid, GWL_STYLE) | WS_CLIPSIBLINGS);
  List1_.Create(handle(), kList1, layout.Pixels(kListBox), fonts_.gothic.get());
}

bool CallQsosForm::Load(SessionState& state, confirm::ProgramResources& resources) {
  program = &resources;
  if (handle()) return true;
  Layout layout = Layout::FromScreen();
  if (!CreateForm(kCaption, layout.OuterSize(kStatusFormClient, WS_OVERLAPPEDWINDOW, true), CreateCallMenu())) {
    return false;
  }
  CreateControls(layout);
  status::ResetCallView(view);
  tables = tables::LoadSpecialTables(state.app_dir);
  FillList();
  EnableSearch();
  ShowList(false);
  SetCaption(kCaption);
  Refresh();
  return true;
}

void CallQsosForm::Open(SessionState& state, confirm::ProgramResources& resources) {
  const bool fresh = handle() == nullptr;
  if (!Load(state, resources)) return;
  // A special call already typed shows now, not only at the entry's next change.
  if (fresh) {
    status::ShowCurrentSpecialCall(resources.logbook.Session(), resources.mode_groups, state, tables, MainWindowView(),
                                   view);
    Refresh();
    RefreshMainWindow();
  }
  if (shown_) {
    Show(SW_SHOW);
  } else {
    // Placed when first shown, not when loaded hidden: the main window may
    // have moved since.
    PlaceFirst(handle(), FirstPlace::kBelowMain);
    Show(RestorePosition(state, kPositionSection));
    shown_ = true;
  }
  SetForegroundWindow(handle());
}

// A window that was only ever loaded hidden has no place of the operator's
// to store.
void CallQsosForm::Close(SessionState& state) {
  if (!handle()) return;
  if (shown_) SavePosition(state, kPositionSection);
  Destroy();
}

// A later load reads the tables again, so edits made meanwhile show.
void CallQsosForm::OnDestroyed() {
  tables = {};
  view = {};
  shown_ = false;
}

void CallQsosForm::Refresh() {
  if (!handle()) return;
  label(kLblCall).Show(view.lblCall);
  label(kLblCode).Show(view.lblCode);
  label(kLblEntity).Show(view.lblEntity);
  label(kLblEntityname).Show(view.lblEntityname);
  MSFlexGrid1_.Show(view.grid);
}

void CallQsosForm::FillList() {
  List1_.Clear();
  // Added in table order: the position in List1 is the position in the tables.
  for (const std::string& call : status::SpecialCallList(tables)) List1_.Add(call);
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
  SessionState& state = Session();
  status::ChooseSpecialCall(static_cast<std::size_t>(chosen), program->logbook.Session(), program->mode_groups, state,
                            tables, MainWindowView(), view);
  Refresh();
  RefreshMainWindow();
  ShowList(false);
}

void CallQsosForm::mnuSet_Click(vocab::EntityKind kind) {
  SessionState& state = Session();
  Close(state);
  OpenSetTableEditor(state, kind, *program);
}

bool CallQsosForm::OnMenu(int id) {
  switch (id) {
    case kMnuEnd: Close(Session()); return true;
    case kMnuSet_DX: mnuSet_Click(vocab::EntityKind::kDx); return true;
    case kMnuSet_JA: mnuSet_Click(vocab::EntityKind::kJa); return true;
    case kMnuSearch:
      if (MenuEnabled(id)) ShowList(true);
      return true;
    case kMnuSearchCancel:
      if (MenuEnabled(id)) ShowList(false);
      return true;
    case kMnuDX_cfm: return true;  // this window's DX_cfm has no action
  }
  return false;
}

LRESULT CallQsosForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kList1) {
        if (HIWORD(wparam) == LBN_SELCHANGE) List1_Click();
        return 0;
      }
      if (HIWORD(wparam) == 0 && OnMenu(LOWORD(wparam))) return 0;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) EnableSearch();
      break;
    case WM_LBUTTONDOWN:
      ShowList(false);
      return 0;
    case WM_CLOSE:
      Close(Session());
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace

void OpenCallQsosWindow(SessionState& state, confirm::ProgramResources& program) {
  TheForm().Open(state, program);
}

void CloseCallQsosWindow(SessionState& state) { TheForm().Close(state); }

void ResetCallQsosWindow(SessionState& state, confirm::ProgramResources& program) {
  CallQsosForm& form = TheForm();
  if (!form.Load(state, program)) return;
  status::ResetCallView(form.view);
  form.Refresh();
}

void CallQsosSpecialLookup(vocab::EntityKind kind, SessionState& state, confirm::ProgramResources& program,
                           status::MainView& main) {
  CallQsosForm& form = TheForm();
  form.Load(state, program);  // without a window the tables are empty and only the main grid is painted
  status::SpecialLookup(kind, program.logbook.Session(), program.mode_groups, state, form.tables, main, form.view);
  form.Refresh();
}
