// frmSet_DX and frmSet_JA: the table editor.
//
// frmSet_DX and frmSet_JA: the call-sign input, the sorted list of the table,
// register, delete and clear; the DX editor also fetches the entity of the
// call sign and carries the cty.dat menu. The table file is read at opening
// and written at closing.
#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/cty_commands.h"
#include "app/first_place.h"
#include "app/forms/frm_set_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/window.h"
#include "core/host_binding.h"
#include "core/message_box.h"
#include "core/messages.h"
#include "core/names.h"
#include "tables/dx_fetch.h"
#include "tables/special_table.h"
#include "text/sjis.h"

namespace {

using namespace frm_set_form;

constexpr int kFontPoints = 9;
constexpr UINT_PTR kTxtCallSubclass = 1;

// Rows of the form in twips. The domestic editor has the call row only, so
// everything below the fields moves up by the rows it lacks.
constexpr int kLeft = 120;
constexpr int kFieldLeft = 1320;
constexpr int kWidth = 5400;
constexpr int kRowHeight = 300;
constexpr int kRowStep = 390;
constexpr int kButtonHeight = 420;

struct FieldLayout {
  ControlId label_id, box_id;
  const char* label;
  int box_width;
};
constexpr FieldLayout kFields[] = {
    {kLblCall, kTxtCall, "Call", 2000},
    {kLblCode, kTxtCode, "Code", 1200},
    {kLblEntity, kTxtEntity, "Entity", 1200},
    {kLblEntityName, kTxtEntityName, "Entity Name", kWidth - (kFieldLeft - kLeft)},
};

struct EditorLayout {
  int field_rows;
  int fetch_top;    // Command5, DX only
  int buttons_top;  // Command1, Command2, Command4
  int status_top;   // Label1
  int list_top;     // List1
  TwipsBox client;
};

EditorLayout LayoutOf(vocab::EntityKind kind) {
  EditorLayout l{};
  l.field_rows = kind == vocab::EntityKind::kDx ? 4 : 1;
  int y = 120 + l.field_rows * kRowStep + 60;
  l.fetch_top = y;
  if (kind == vocab::EntityKind::kDx) y += kButtonHeight + 120;
  l.buttons_top = y;
  l.status_top = y + kButtonHeight + 120;
  l.list_top = l.status_top + 360;
  l.client = TwipsBox{0, 0, kLeft + kWidth + 120, l.list_top + 2400 + 120};
  return l;
}

const char* PositionSection(vocab::EntityKind kind) {
  return kind == vocab::EntityKind::kDx ? "Position_frmSet_DX" : "Position_frmSet_JA";
}

class SetTableForm : public Window {
 public:
  explicit SetTableForm(vocab::EntityKind kind) : kind_(kind) {}
  // `resources` (the caller's) serve the fetch while the editor lives.
  void Open(SessionState& state, confirm::ProgramResources& resources);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool dx() const { return kind_ == vocab::EntityKind::kDx; }
  std::string TablePath() const { return tables::TableFilePath(kind_, Session().app_dir); }
  void CreateControls(const Layout& layout);
  HMENU CreateEditorMenu() const;
  void FillList();
  void ShowStatus(const std::string& text) { Label1_.Show(text); }
  std::string LookupWarning() const;
  void ClearInputs();

  void txtCall_Change();
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command5_Click();
  void List1_Click();
  void mnuExit_Click();
  bool OnCommand(int id, int code);

  static LRESULT CALLBACK TxtCallProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR form);

  vocab::EntityKind kind_;
  std::vector<tables::DxSpecial> entries_;     // List1, and List2's whole lines, in list order
  std::vector<tables::MasterRow> master_;      // Master_DX.csv
  tables::FetchedEntity fetched_;              // what Command1 registers with, not the display fields
  confirm::ProgramResources* program_ = nullptr;
  bool rewriting_call_ = false;                // txtCall is being set to its clean form
  Font font_;
  Label labels_[4];
  TextBox fields_[4];  // txtCall, txtCode, txtEntity, txtEntityName
  Button Command1_, Command2_, Command4_, Command5_;
  ListBox List1_;
  Label Label1_;
};

TextBox& txtCall(TextBox* fields) { return fields[0]; }

SetTableForm& EditorOf(vocab::EntityKind kind) {
  static SetTableForm dx_form(vocab::EntityKind::kDx), ja_form(vocab::EntityKind::kJa);
  return kind == vocab::EntityKind::kDx ? dx_form : ja_form;
}

// ---- Layout

HMENU SetTableForm::CreateEditorMenu() const {
  MenuBar menu;
  menu.Add(kMnuExit, "Exit");
  if (dx()) menu.AddPopup("cty.dat", {{kMnuHelp_ctydat, "変換の説明"}, {kMnuConv_ctydat, "変換処理"}});
  return menu.Release();
}

void SetTableForm::CreateControls(const Layout& layout) {
  font_ = MakeFormFont(kGothic, kFontPoints, layout);
  HFONT font = font_.get();
  const EditorLayout l = LayoutOf(kind_);
  for (int row = 0; row < l.field_rows; ++row) {
    const FieldLayout& f = kFields[row];
    const int top = 120 + row * kRowStep;
    labels_[row].Create(handle(), f.label_id, layout.Pixels({kLeft, top + 60, kFieldLeft - kLeft - 60, 240}), font,
                        f.label);
    fields_[row].Create(handle(), f.box_id, layout.Pixels({kFieldLeft, top, f.box_width, kRowHeight}), font);
  }
  if (dx()) {
    Command5_.Create(handle(), kCommand5, layout.Pixels({kLeft, l.fetch_top, kWidth, kButtonHeight}), font,
                     "DX  ： マスターファイルから Code , Entity を取得");
    SetWindowSubclass(txtCall(fields_).handle(), &TxtCallProc, kTxtCallSubclass,
                      reinterpret_cast<DWORD_PTR>(this));
  }
  const int third = kWidth / 3;
  Command1_.Create(handle(), kCommand1, layout.Pixels({kLeft, l.buttons_top, third - 60, kButtonHeight}), font,
                   "登　録");
  Command2_.Create(handle(), kCommand2, layout.Pixels({kLeft + third, l.buttons_top, third - 60, kButtonHeight}),
                   font, "削　除");
  Command4_.Create(handle(), kCommand4,
                   layout.Pixels({kLeft + 2 * third, l.buttons_top, kWidth - 2 * third, kButtonHeight}), font,
                   "入力エリア　クリア");
  Label1_.Create(handle(), kLabel1, layout.Pixels({kLeft, l.status_top, kWidth, 240}), font);
  List1_.Create(handle(), kList1, layout.Pixels({kLeft, l.list_top, kWidth, 2400}), font);
}

// Enter in the DX editor's call field fetches, as Command5 does.
LRESULT CALLBACK SetTableForm::TxtCallProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                           DWORD_PTR form) {
  if (message == WM_KEYDOWN && wparam == VK_RETURN) {
    reinterpret_cast<SetTableForm*>(form)->Command5_Click();
    return 0;
  }
  if (message == WM_CHAR && wparam == '\r') return 0;  // no beep
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, &TxtCallProc, kTxtCallSubclass);
  return DefSubclassProc(edit, message, wparam, lparam);
}

// ---- Opening

void SetTableForm::Open(SessionState& state, confirm::ProgramResources& resources) {
  program_ = &resources;
  if (handle()) {
    Show(SW_SHOW);
    SetForegroundWindow(handle());
    return;
  }
  Layout layout = Layout::FromScreen();
  const char* caption = dx() ? kDxCaption : kJaCaption;
  if (!CreateForm(caption, layout.OuterSize(LayoutOf(kind_).client, WS_OVERLAPPEDWINDOW, true),
                  CreateEditorMenu())) {
    return;
  }
  CreateControls(layout);
  PlaceFirst(handle(), FirstPlace::kBesideMain);
  const int show = RestorePosition(state, PositionSection(kind_));
  entries_ = tables::ReadTableFile(kind_, TablePath());
  tables::SortEntries(entries_);
  FillList();
  Command1_.Enable(false);
  if (dx()) Command5_.Enable(false);
  fetched_ = {};
  if (dx()) master_ = tables::ReadEntityMaster(state.app_dir + names::kMasterDxCsv);
  ShowStatus(LookupWarning());
  Show(show);
  SetForegroundWindow(handle());
  txtCall(fields_).Focus();
}

void SetTableForm::FillList() {
  List1_.Clear();
  for (const tables::DxSpecial& entry : entries_) List1_.Add(entry.call);
}

// The lookup of typed calls holds the first entries only; the editor says so
// rather than stop the operator.
std::string SetTableForm::LookupWarning() const {
  return tables::BeyondLookup(entries_.size()) ? msg::BeyondLookup(entries_.size(), status::kSpecialCapacity)
                                               : std::string();
}

void SetTableForm::ClearInputs() {
  const int rows = dx() ? 4 : 1;
  for (int i = rows - 1; i >= 0; --i) fields_[i].SetText("");
  txtCall(fields_).Focus();
}

// ---- Events

void SetTableForm::txtCall_Change() {
  if (rewriting_call_) return;
  TextBox& box = txtCall(fields_);
  const std::string typed = box.Text();
  const std::string clean = sjis::ToUpperAscii(sjis::TrimBlanks(typed));
  if (clean != typed) {
    rewriting_call_ = true;
    box.SetText(clean);
    rewriting_call_ = false;
  }
  const LPARAM end = static_cast<LPARAM>(clean.size());
  SendMessageA(box.handle(), EM_SETSEL, static_cast<WPARAM>(end), end);
  Command1_.Enable(!clean.empty());
  if (dx()) Command5_.Enable(!clean.empty());
  ShowStatus("");
}

void SetTableForm::Command1_Click() {
  ShowStatus("");
  const std::string call(sjis::TrimBlanks(txtCall(fields_).Text()));
  if (call.empty()) return;  // nothing to register (the button is disabled then)
  tables::DxSpecial entry{call, "", "", ""};
  if (dx()) entry = {call, fetched_.code, fetched_.prefix, fetched_.name};
  std::size_t at = 0;
  if (tables::RegisterEntry(entries_, entry, &at)) {
    SendMessageA(List1_.handle(), LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(call.c_str()));
  }
  ClearInputs();
  const std::string warning = LookupWarning();
  ShowStatus(warning.empty() ? msg::kRegistered : msg::Join(msg::kRegistered, "　") + warning);
}

void SetTableForm::Command2_Click() {
  ShowStatus("");
  const int selected = List1_.Selected();
  if (selected >= 0 && tables::DeleteEntry(entries_, static_cast<std::size_t>(selected))) {
    SendMessageA(List1_.handle(), LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
  }
  ClearInputs();
  ShowStatus(msg::kDeleted);
}

void SetTableForm::Command4_Click() { ClearInputs(); }

void SetTableForm::Command5_Click() {
  if (!dx()) return;
  const host::HostApi& api = program_->logbook.Library();
  tables::FetchSources sources{Session().app_dir, &master_,
                               [&api](const std::string& call) { return tables::LibraryEntityPrefix(api, call); }};
  const std::optional<tables::FetchedEntity> found = tables::FetchDxEntity(sources, txtCall(fields_).Text());
  if (!found) return;  // the fields and the fetched entity stay as they were
  fetched_ = *found;
  fields_[1].SetText(fetched_.code);
  fields_[2].SetText(fetched_.prefix);
  fields_[3].SetText(fetched_.name);
}

void SetTableForm::List1_Click() {
  const int selected = List1_.Selected();
  if (!dx() || selected < 0 || static_cast<std::size_t>(selected) >= entries_.size()) return;
  const tables::DxSpecial& entry = entries_[static_cast<std::size_t>(selected)];
  fields_[0].SetText(entry.call);
  fields_[1].SetText(entry.code);
  fields_[2].SetText(entry.prefix);
  fields_[3].SetText(entry.name);
}

// The table is written at every close. When it cannot be, the editor stays
// open with its entries, and the file keeps what it held.
void SetTableForm::mnuExit_Click() {
  SessionState& state = Session();
  const std::string path = TablePath();
  if (!tables::WriteTableFile(kind_, path, entries_)) {
    core::ShowMessage(msg::CannotWrite(path));
    return;
  }
  SavePosition(state, PositionSection(kind_));
  Destroy();
  // The call-sign window may have been loaded meanwhile, from the main
  // window or hidden by the entry watcher, with the table as it was: it
  // loads again so the lookup sees the table just written. Once the main
  // window has closed there is no link to fill it, and Tovaro ends with
  // this editor.
  CloseCallQsosWindow(state);
  if (MainWindowHandle()) OpenCallQsosWindow(state, *program_);
}

bool SetTableForm::OnCommand(int id, int code) {
  switch (id) {
    case kTxtCall:
      if (code == EN_CHANGE) txtCall_Change();
      return true;
    case kList1:
      if (code == LBN_SELCHANGE) List1_Click();
      return true;
    case kCommand1: Command1_Click(); return true;
    case kCommand2: Command2_Click(); return true;
    case kCommand4: Command4_Click(); return true;
    case kCommand5: Command5_Click(); return true;
    case kMnuExit: mnuExit_Click(); return true;
    case kMnuHelp_ctydat:
      if (dx()) ShowCtyHelp(Session());
      return true;
    case kMnuConv_ctydat:
      if (dx()) {
        RunCtyConversion(Session(), [this](const std::string& text) { ShowStatus(text); });
        txtCall(fields_).Focus();
      }
      return true;
  }
  return false;
}

LRESULT SetTableForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(LOWORD(wparam), HIWORD(wparam))) return 0;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) txtCall(fields_).Focus();
      return 0;
    case WM_CLOSE:
      mnuExit_Click();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace

void OpenSetTableEditor(SessionState& state, vocab::EntityKind kind, confirm::ProgramResources& program) {
  EditorOf(kind).Open(state, program);
}
