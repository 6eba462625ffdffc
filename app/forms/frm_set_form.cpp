// frmSet_DX and frmSet_JA: the table editor (see app/forms/frm_set_form.h).
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "app/forms/frm_set_form.h"
#include "app/cty_commands.h"
#include "app/first_place.h"
#include "app/forms/frm_set_form_ids.h"
#include "core/message_box.h"
#include "core/messages.h"
#include "core/names.h"
#include "text/sjis.h"

namespace forms {

using namespace wingui;

using namespace frm_set_form;

namespace {

constexpr int kFontPoints = 9;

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

TextBox& txtCall(TextBox* fields) { return fields[0]; }

}  // namespace

SetTableForm::SetTableForm(vocab::EntityKind kind, WindowNavigation& windows, FormServices& services,
                           const std::string& app_dir)
    : kind_(kind), windows_(windows), services_(services), app_dir_(app_dir) {}

std::string SetTableForm::TablePath() const { return tables::TableFilePath(kind_, app_dir_); }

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
  SetEvents();
}

void SetTableForm::SetEvents() {
  txtCall(fields_).onChange = [this] { txtCall_Change(); };
  List1_.onSelectionChange = [this] { List1_Click(); };
  Command1_.onClick = [this] { Command1_Click(); };
  Command2_.onClick = [this] { Command2_Click(); };
  Command4_.onClick = [this] { Command4_Click(); };
  Command5_.onClick = [this] { Command5_Click(); };
  // Enter in the DX editor's call field fetches, as Command5 does.
  if (dx()) txtCall(fields_).onEnter = [this] { Command5_Click(); };
  SetCommand(kMnuExit, [this] { mnuExit_Click(); });
  SetCommand(kMnuHelp_ctydat, [this] {
    if (dx()) ShowCtyHelp(services_.Files(), app_dir_, [this](const std::string& path) { windows_.OpenDispWindow(path); });
  });
  SetCommand(kMnuConv_ctydat, [this] {
    if (!dx()) return;
    RunCtyConversion(services_.Files(), app_dir_, [this](const std::string& text) { ShowStatus(text); });
    txtCall(fields_).Focus();
  });
}

// ---- Opening

void SetTableForm::Open() {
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
  PlaceFirst(handle(), FirstPlace::kBesideMain, windows_.MainWindowHandle());
  const int show = RestorePosition(app_dir_, PositionSection(kind_));
  entries_ = tables::ReadTableFile(services_.Files(), kind_, TablePath());
  tables::SortEntries(entries_);
  FillList();
  Command1_.Enable(false);
  if (dx()) Command5_.Enable(false);
  fetched_ = {};
  if (dx()) master_ = tables::ReadEntityMaster(services_.Files(), app_dir_ + names::kMasterDxCsv);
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
  const host::HostApi& api = *services_.Logbook().api;
  tables::FetchSources sources{app_dir_, &master_,
                               [&api](const std::string& call) { return tables::LibraryEntityPrefix(api, call); }};
  const std::optional<tables::FetchedEntity> found = tables::FetchDxEntity(sources, txtCall(fields_).Text());
  if (!found) {  // the fields and the fetched entity stay as they were
    ShowStatus(tables::FetchMissNote(sources, txtCall(fields_).Text()));
    return;
  }
  ShowStatus("");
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

// The table is written at every close. When it cannot be, the operator
// chooses: the editor stays open with its entries (the file keeps what it
// held), or its changes are discarded and it closes, so an editor never keeps
// Tovaro running against the operator's will.
bool SetTableForm::WriteAndClose() {
  const std::string path = TablePath();
  if (!tables::WriteTableFile(services_.Files(), kind_, path, entries_) && !core::AskYesNo(msg::TableNotWritten(path))) {
    return false;
  }
  SavePosition(app_dir_, PositionSection(kind_));
  Destroy();
  return true;
}

bool SetTableForm::CloseForEnd() { return !handle() || WriteAndClose(); }

void SetTableForm::mnuExit_Click() {
  if (!WriteAndClose()) return;
  // The call-sign window may have been loaded meanwhile, from the main
  // window or hidden by the entry watcher, with the table as it was: it
  // loads again so the lookup sees the table just written. Once the main
  // window has closed there is no link to fill it, and Tovaro ends with
  // this editor.
  windows_.CloseCallQsosWindow();
  if (windows_.MainWindowHandle()) windows_.OpenCallQsosWindow();
}

LRESULT SetTableForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) txtCall(fields_).Focus();
      return 0;
    case WM_CLOSE:
      mnuExit_Click();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace forms
