// tovaro-drive.exe: works Tovaro's windows as a person would, for the demo.
// Each argument is one step; the first that fails ends the run with exit 1.
//   builder-wait           wait until the builder window (DX_cfm) is shown
//   builder-open=PATH      "開く", then PATH typed into the file-open dialog and OK
//   builder-check1         click "Hamlog.hdb が更新されていれば自動起動する"
//   builder-start          "開始", then wait for " 処理終了"
//   builder-back           "戻る"
//   main-wait              wait until the main window is shown
//   main-menu=ITEM         choose end | hamlog | dx_cfm | call_qsos | summary on the main window
//   summary-wait           wait until the summary window (集計) is shown
//   summary-band=LABEL     choose the band LABEL (1.9 .. 5600, or all) in it
//   summary-mode=GROUP     choose the mode group GROUP (CW .. SSTV, or all) in it
//   summary-export         press its export button, then print its status line
//   main-open=ROW,COL      open the contacts behind a cell of the main window's grid
//   contacts-wait          wait until the contacts window is shown
//   contacts-close         close it by its frame
//   calls-wait             wait until the call-sign window (Call_QSOs) is shown
//   calls-menu=ITEM        choose set_dx | set_ja | search | cancel | end on it
//   calls-choose=N         choose entry N (from 0) of its list of special calls
//   setdx-wait             wait until the DX table editor is shown
//   setdx-call=CALL        type CALL into its call box
//   setdx-fetch            fetch the call's entity ("取得")
//   setdx-register         register the entry
//   setdx-menu=ITEM        choose convert | help | exit on it
//   setdx-status=TEXT      wait until its status line shows TEXT
//   print=FORM             print the labels of builder | main | calls | setdx | contacts, or the lists of summary
//   move=FORM,X,Y          move the window to screen pixel X,Y
//   hover=ROW,COL          rest the mouse on that cell of the main window's grid (its tooltip shows)
//   rect=FORM              print the window's rectangle as WxH+X+Y (screen pixels)
//   sleep=MS               pause
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/forms/call_qsos_form_ids.h"
#include "app/forms/contacts_form_ids.h"
#include "app/forms/dx_cfm_form_ids.h"
#include "app/forms/frm_set_form_ids.h"
#include "app/forms/summary_form_ids.h"
#include "app/forms/tovaro_form_ids.h"
#include "core/names.h"
#include "tools/drive/window_drive.h"

namespace {

constexpr const char* kOpenDialogTitle = "Hamlog用 *.hdbを開く";

HWND Builder() { return drive::FindTop(names::kFormWindowClass, dx_cfm_form::kCaption); }
HWND Main() { return drive::FindTop(names::kFormWindowClass, tovaro_form::kCaption); }

HWND Calls() { return drive::FindTop(names::kFormWindowClass, call_qsos_form::kCaption); }
HWND SetDx() { return drive::FindTop(names::kFormWindowClass, frm_set_form::kDxCaption); }
HWND Summary() { return drive::FindTop(summary_form::kWindowClass, summary_form::kCaption); }
HWND Contacts() { return drive::FindTopStartingWith(contacts_form::kWindowClass, contacts_form::kCaptionStart); }

HWND Form(const std::string& name) {
  if (name == "builder") return Builder();
  if (name == "main") return Main();
  if (name == "calls") return Calls();
  if (name == "setdx") return SetDx();
  if (name == "summary") return Summary();
  if (name == "contacts") return Contacts();
  return nullptr;
}

bool Wait(HWND (*find)()) { return drive::WaitFor([&] { return find() != nullptr; }, 60000); }

bool PrintLabels(HWND form, int first, int last) {
  if (!form) return false;
  for (int id = first; id <= last; ++id) {
    const std::string text = drive::ChildText(form, id);
    if (!text.empty()) std::printf("  %s\n", text.c_str());
  }
  std::fflush(stdout);
  return true;
}

// A list's lines, read as UTF-16 (Wine hands another process's list-box
// text over unconverted) and printed in the code page.
bool PrintList(HWND form, int id, int at_most) {
  HWND list = drive::Child(form, id);
  if (!list) return false;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count && i < at_most; ++i) {
    wchar_t wide[2048] = L"";
    if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= 2048) continue;
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
    char text[4096] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    std::printf("    %s\n", text);
  }
  if (count > at_most) std::printf("    ...\n");
  std::fflush(stdout);
  return true;
}

bool PrintSummary() {
  using namespace summary_form;
  HWND form = Summary();
  return PrintLabels(form, kLblCounts, kLblCountHeadings) && PrintList(form, kLstCounts, 16) &&
         PrintLabels(form, kLblToConfirm, kLblToConfirmHeadings) && PrintList(form, kLstToConfirm, 12) &&
         PrintLabels(form, kLblNew, kLblNewHeadings) && PrintList(form, kLstNew, 8);
}

// Chooses the item of a combo whose text is `item`, as the operator would.
bool SummaryChoose(int id, const std::string& item) {
  HWND form = Summary();
  HWND combo = drive::Child(form, id);
  if (!combo) return false;
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  // Item 0 is every band or every mode.
  int index = item == "all" ? 0 : -1;
  for (int i = 1; i < count && index < 0; ++i) {
    // As UTF-16, as a list's lines are read.
    wchar_t wide[64] = L"";
    if (SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 64)
      SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
    char text[128] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    if (item == text) index = i;
  }
  if (index < 0 || SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR) return false;
  SendMessageA(form, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  return true;
}

bool SummaryExport() {
  if (!drive::Click(Summary(), summary_form::kCmdExport)) return false;
  return PrintLabels(Summary(), summary_form::kLblStatus, summary_form::kLblStatus);
}

bool BuilderStart() {
  HWND form = Builder();
  if (!drive::Command(form, dx_cfm_form::kStart)) return false;
  return drive::WaitFor([&] { return drive::ChildText(form, dx_cfm_form::kLblMsg) == " 処理終了"; }, 600000);
}

bool Menu(HWND form, const std::map<std::string, int>& items, const std::string& item) {
  auto found = items.find(item);
  return found != items.end() && drive::Command(form, found->second);
}

bool MainMenu(const std::string& item) {
  return Menu(Main(),
              {{"end", tovaro_form::kMnuEnd},
               {"hamlog", tovaro_form::kMnuHamlog},
               {"dx_cfm", tovaro_form::kMnuDX_cfm},
               {"call_qsos", tovaro_form::kMnuCall_QSOs},
               {"summary", tovaro_form::kMnuSummary}},
              item);
}

bool CallsMenu(const std::string& item) {
  using namespace call_qsos_form;
  return Menu(Calls(),
              {{"set_dx", kMnuSet_DX}, {"set_ja", kMnuSet_JA}, {"search", kMnuSearch},
               {"cancel", kMnuSearchCancel}, {"end", kMnuEnd}},
              item);
}

// Chooses an entry of the call-sign window's list as a click would.
bool CallsChoose(int index) {
  HWND calls = Calls();
  HWND list = drive::Child(calls, call_qsos_form::kList1);
  if (!list || SendMessageA(list, LB_SETCURSEL, index, 0) == LB_ERR) return false;
  return PostMessageA(calls, WM_COMMAND, MAKEWPARAM(call_qsos_form::kList1, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list));
}

bool SetDxMenu(const std::string& item) {
  using namespace frm_set_form;
  return Menu(SetDx(), {{"convert", kMnuConv_ctydat}, {"help", kMnuHelp_ctydat}, {"exit", kMnuExit}}, item);
}

bool SetDxStatus(const std::string& text) {
  return drive::WaitFor([&] { return drive::ChildText(SetDx(), frm_set_form::kLabel1) == text; }, 60000);
}

bool Move(const std::string& where) {
  const std::size_t comma = where.find(',');
  int x = 0, y = 0;
  if (comma == std::string::npos || std::sscanf(where.c_str() + comma + 1, "%d,%d", &x, &y) != 2) return false;
  HWND form = Form(where.substr(0, comma));
  return form && SetWindowPos(form, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The mouse put on the cell, and the grid told of it as a move of the mouse
// would, so the cell's tooltip shows.
bool Hover(const std::string& cell) {
  int row = 0, col = 0;
  if (std::sscanf(cell.c_str(), "%d,%d", &row, &col) != 2) return false;
  HWND grid = drive::Child(Main(), tovaro_form::kMSFlexGrid1);
  const LRESULT size = grid ? SendMessageA(grid, status_grid::kGridCellSize, row, col) : 0;
  if (!size) return false;
  POINT point{col * LOWORD(size) + LOWORD(size) / 2, row * HIWORD(size) + HIWORD(size) / 2};
  const POINT in_grid = point;
  ClientToScreen(grid, &point);
  SetCursorPos(point.x, point.y);
  return PostMessageA(grid, WM_MOUSEMOVE, 0, MAKELPARAM(in_grid.x, in_grid.y));
}

bool PrintRect(const std::string& name) {
  HWND form = Form(name);
  RECT r{};
  if (!form || !GetWindowRect(form, &r)) return false;
  std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
  std::fflush(stdout);
  return true;
}

// The grid's message, as a double-click on the cell would open it.
bool MainOpen(const std::string& cell) {
  int row = 0, col = 0;
  if (std::sscanf(cell.c_str(), "%d,%d", &row, &col) != 2) return false;
  HWND grid = drive::Child(Main(), tovaro_form::kMSFlexGrid1);
  return grid && SendMessageA(grid, tovaro_form::kGridOpenContacts, row, col) == 1;
}

bool PrintContacts() {
  HWND form = Contacts();
  if (!form) return false;
  std::printf("  %s\n", drive::Text(form).c_str());
  return PrintLabels(form, contacts_form::kLblCount, contacts_form::kLblCount);
}

bool RunStep(const std::string& step) {
  const std::size_t equals = step.find('=');
  const std::string verb = step.substr(0, equals);
  const std::string arg = equals == std::string::npos ? "" : step.substr(equals + 1);
  if (verb == "sleep") return Sleep(std::atoi(arg.c_str())), true;
  if (verb == "builder-wait") return Wait(&Builder);
  if (verb == "builder-open")
    return drive::Command(Builder(), dx_cfm_form::kOpen) && drive::AnswerOpenDialog(kOpenDialogTitle, arg);
  if (verb == "builder-check1") return drive::Click(Builder(), dx_cfm_form::kCheck1);
  if (verb == "builder-start") return BuilderStart();
  if (verb == "builder-back") return drive::Command(Builder(), dx_cfm_form::kBack);
  if (verb == "main-wait") return Wait(&Main);
  if (verb == "main-menu") return MainMenu(arg);
  if (verb == "summary-wait") return Wait(&Summary);
  if (verb == "summary-band") return SummaryChoose(summary_form::kCboBand, arg);
  if (verb == "summary-mode") return SummaryChoose(summary_form::kCboMode, arg);
  if (verb == "summary-export") return SummaryExport();
  if (verb == "print" && arg == "summary") return PrintSummary();
  if (verb == "main-open") return MainOpen(arg);
  if (verb == "contacts-wait") return Wait(&Contacts);
  if (verb == "contacts-close") return PostMessageA(Contacts(), WM_CLOSE, 0, 0) != FALSE;
  if (verb == "print" && arg == "contacts") return PrintContacts();
  if (verb == "calls-wait") return Wait(&Calls);
  if (verb == "calls-menu") return CallsMenu(arg);
  if (verb == "calls-choose") return CallsChoose(std::atoi(arg.c_str()));
  if (verb == "setdx-wait") return Wait(&SetDx);
  if (verb == "setdx-call") return drive::SetChildText(SetDx(), frm_set_form::kTxtCall, arg);
  if (verb == "setdx-fetch") return drive::Click(SetDx(), frm_set_form::kCommand5);
  if (verb == "setdx-register") return drive::Click(SetDx(), frm_set_form::kCommand1);
  if (verb == "setdx-menu") return SetDxMenu(arg);
  if (verb == "setdx-status") return SetDxStatus(arg);
  if (verb == "print" && arg == "calls")
    return PrintLabels(Calls(), call_qsos_form::kLabel1, call_qsos_form::kLblEntityname);
  if (verb == "print" && arg == "setdx")
    return PrintLabels(SetDx(), frm_set_form::kLblCall, frm_set_form::kTxtEntityName) &&
           PrintLabels(SetDx(), frm_set_form::kLabel1, frm_set_form::kLabel1);
  if (verb == "print" && arg == "builder")
    return PrintLabels(Builder(), dx_cfm_form::kLblIn_1, dx_cfm_form::kLblMsg);
  if (verb == "print" && arg == "main")
    return PrintLabels(Main(), tovaro_form::kLabel11, tovaro_form::kLblEntityname) &&
           PrintLabels(Main(), tovaro_form::kLblVerdict, tovaro_form::kLblProgress);
  if (verb == "move") return Move(arg);
  if (verb == "hover") return Hover(arg);
  if (verb == "rect") return PrintRect(arg);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!RunStep(argv[i])) {
      std::fprintf(stderr, "tovaro-drive: step '%s' failed\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
