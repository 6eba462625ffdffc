// The main window (the Tovaro form): the entry's entity code, mode, band and
// record count, the entity's name and the status grid, kept up to date by the
// link to the logbook window; its menu ends Tovaro, starts the logbook
// program and opens the builder.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "app/app_windows.h"
#include "confirm/build.h"
#include "core/file_ops.h"
#include "core/file_stamp.h"
#include "app/form_window.h"
#include "core/host_binding.h"
#include "app/host_link_win.h"
#include "confirm/program_context.h"
#include "core/settings.h"
#include "status/special_lookup.h"
#include "confirm/status_files.h"
#include "app/status_grid_control.h"
#include "confirm/status_lookup.h"
#include "app/tovaro_form_ids.h"
#include "core/window_position.h"

namespace {

using namespace tovaro_form;

constexpr const char* kPositionSection = "Position_Tovaro";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr int kFontPoints = 9;

// Positions and sizes in twips, as the form was designed.
struct TwipsBox {
  int left, top, width, height;
};

enum class FontKind { kGothic, kPGothic };

struct LabelLayout {
  ControlId id;
  const char* text;  // fixed caption, or null for a label the program writes
  TwipsBox box;
  FontKind font;
};

constexpr LabelLayout kLabels[] = {
    {kLabel11, "Code   ：", {120, 120, 825, 180}, FontKind::kGothic},
    {kLblCode, nullptr, {960, 120, 765, 180}, FontKind::kGothic},
    {kLblMode, nullptr, {2040, 120, 525, 180}, FontKind::kGothic},
    {kLblBand, nullptr, {2880, 120, 840, 180}, FontKind::kGothic},
    {kLabel2, nullptr, {3840, 120, 825, 180}, FontKind::kPGothic},
    {kLabel10, "Entity ：", {120, 360, 825, 180}, FontKind::kGothic},
    {kLblEntity, nullptr, {960, 360, 405, 180}, FontKind::kGothic},
    {kLblEntityname, nullptr, {1680, 360, 3105, 180}, FontKind::kPGothic},
};
constexpr TwipsBox kGridBox{120, 600, 5670, 3700};
constexpr int kGridRowTwips = 220;
constexpr int kGridColumnTwips = 800;
constexpr int kMarginTwips = 120;  // right of and below the grid

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// What the main window shows, as the lookups and the link write it.
struct Form {
  HWND window = nullptr;
  HMENU menu = nullptr;
  status::MainView view;
  status::CallView call_view;     // the call-sign window's, until that window exists
  status::SpecialTables special;  // filled by the call-sign window; empty until then
  std::string lblMode, lblBand, Label2;
  bool status_loaded = false;  // the status tables hold the status files
  Font gothic, pgothic;
};

Form& TheForm() {
  static Form form;
  return form;
}

// ---- Layout

struct Dpi {
  int x, y;
};

Dpi ScreenDpi() {
  HDC screen = GetDC(nullptr);
  Dpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  return dpi;
}

RECT Pixels(const TwipsBox& box, Dpi dpi) {
  int left = MulDiv(box.left, dpi.x, 1440), top = MulDiv(box.top, dpi.y, 1440);
  return RECT{left, top, left + MulDiv(box.width, dpi.x, 1440), top + MulDiv(box.height, dpi.y, 1440)};
}

Font MakeFont(const char* face, Dpi dpi) {
  return Font(CreateFontA(-MulDiv(kFontPoints, dpi.y, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                          SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_MODERN, face));
}

void CreateControls(Form& form, Dpi dpi) {
  form.gothic = MakeFont(kGothic, dpi);
  form.pgothic = MakeFont(kPGothic, dpi);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  for (const LabelLayout& label : kLabels) {
    RECT r = Pixels(label.box, dpi);
    HWND control = CreateWindowA("STATIC", label.text ? label.text : "", WS_CHILD | WS_VISIBLE | SS_NOPREFIX,
                                 r.left, r.top, r.right - r.left, r.bottom - r.top, form.window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(label.id)), instance, nullptr);
    HFONT font = (label.font == FontKind::kGothic ? form.gothic : form.pgothic).get();
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  GridGeometry geometry{MulDiv(kGridRowTwips, dpi.y, 1440), MulDiv(kGridColumnTwips, dpi.x, 1440)};
  CreateStatusGridControl(form.window, kMSFlexGrid1, Pixels(kGridBox, dpi), geometry, form.pgothic.get());
}

// The outer size that gives the designed client area under the menu bar.
SIZE DesignSize(Dpi dpi) {
  RECT r = Pixels({0, 0, kGridBox.left + kGridBox.width + kMarginTwips,
                   kGridBox.top + kGridBox.height + kMarginTwips},
                  dpi);
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, TRUE);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// ---- Showing the model

void SetLabel(HWND window, int id, const std::string& text) {
  HWND label = GetDlgItem(window, id);
  char shown[512] = "";
  GetWindowTextA(label, shown, sizeof shown);
  // Only a change is written: every write repaints the label, and its repaint
  // comes back through the receiving procedure.
  if (text != shown) SetWindowTextA(label, text.c_str());
}

void Refresh() {
  Form& form = TheForm();
  if (!form.window) return;
  SetLabel(form.window, kLblCode, form.view.lblCode);
  SetLabel(form.window, kLblMode, form.lblMode);
  SetLabel(form.window, kLblBand, form.lblBand);
  SetLabel(form.window, kLabel2, form.Label2);
  SetLabel(form.window, kLblEntity, form.view.lblEntity);
  SetLabel(form.window, kLblEntityname, form.view.lblEntityname);
  ShowStatusGrid(GetDlgItem(form.window, kMSFlexGrid1), form.view.grid);
}

status::ScanLink IndexLink() {
  host::WorkAreas& work = host::Work();
  return status::ScanLink{&host::Library(), work.index, work.record};
}

hostlink::WindowLink MakeWindowLink() {
  Form& form = TheForm();
  hostlink::WindowLink link;
  hostlink::LinkHooks& hooks = link.hooks;
  hooks.show_entry = [&form](std::string_view code, std::string_view mode, std::string_view band) {
    form.view.lblCode = code;
    form.lblMode = mode;
    form.lblBand = band;
  };
  hooks.clear_entry = [&form] {
    form.view.lblCode.clear();
    form.lblMode.clear();
    form.lblBand.clear();
    form.view.lblEntity.clear();
    form.view.lblEntityname.clear();
  };
  hooks.reset_grids = [&form] {
    status::ResetStatusGrid(form.view.grid);
    status::ResetStatusGrid(form.call_view.grid);
  };
  hooks.show_dx_status = [&form] { confirm::ShowDxStatus(Session(), form.view); };
  hooks.show_ja_status = [&form] { confirm::ShowJaStatus(Session(), form.view); };
  hooks.special_lookup_dx = [&form] {
    status::SpecialLookup(status::SpecialKind::kDx, IndexLink(), Session(), form.special, form.view,
                          form.call_view);
  };
  hooks.special_lookup_ja = [&form] {
    status::SpecialLookup(status::SpecialKind::kJa, IndexLink(), Session(), form.special, form.view,
                          form.call_view);
  };
  hooks.mark_dx_worked = [] { confirm::MarkDxWorked(Session()); };
  hooks.mark_ja_worked = [] { confirm::MarkJaWorked(Session()); };
  link.show_record_count = [&form](std::string_view count) { form.Label2 = count; };
  link.refresh = &Refresh;
  return link;
}

// ---- Menu

HMENU CreateMainMenu() {
  HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, kMnuEnd, "終了");
  AppendMenuA(menu, MF_STRING, kMnuDX_cfm, "DX_cfm");
  AppendMenuA(menu, MF_STRING, kMnuCall_QSOs, "Call_QSOs");
  return menu;
}

// The "Hamlog" item is hidden by taking it out of the menu bar, and shown by
// putting it back second.
void ShowHamlogItem(Form& form, bool show) {
  RemoveMenu(form.menu, kMnuHamlog, MF_BYCOMMAND);
  if (show) InsertMenuA(form.menu, 1, MF_BYPOSITION | MF_STRING, kMnuHamlog, "Hamlog");
  DrawMenuBar(form.window);
}

// Closing by any means: the link lets go and the position is stored; the
// logbook stays open and the status tables are not written back.
void CloseMainWindow(HWND window) {
  SessionState& state = Session();
  hostlink::Detach(state, window);
  SaveWindowPosition(state, window, kPositionSection);
  DestroyWindow(window);
}

void mnuEnd_Click(HWND window) {
  SessionState& state = Session();
  // Tables that never held the status files would overwrite them with blanks.
  if (TheForm().status_loaded) {
    confirm::BuildContext context = confirm::ProgramContext(state);
    confirm::FinishBuild(context);
  }
  hostlink::Detach(state, window);
  SaveWindowPosition(state, window, kPositionSection);
  hostlink::CloseHostProgram(reinterpret_cast<HWND>(state.host_window));
  DestroyWindow(window);
}

void mnuHamlog_Click(HWND window) {
  SessionState& state = Session();
  ShowHamlogItem(TheForm(), false);
  if (!state.hdb_path.empty()) hostlink::StartHostProgram(state, window);
}

void mnuDX_cfm_Click(HWND window) {
  hostlink::CloseHostProgram(hostlink::FindHostWindow());
  CloseMainWindow(window);
  OpenBuilderWindow(Session());
}

bool OnMenu(HWND window, int id) {
  switch (id) {
    case kMnuEnd: mnuEnd_Click(window); return true;
    case kMnuHamlog: mnuHamlog_Click(window); return true;
    case kMnuDX_cfm: mnuDX_cfm_Click(window); return true;
    case kMnuCall_QSOs: return true;  // the call-sign window is not part of this program yet
  }
  return false;
}

LRESULT TovaroProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (hostlink::OnLinkTimer(Session(), window, wparam)) return 0;
      break;
    case WM_COMMAND:
      if (HIWORD(wparam) == 0 && OnMenu(window, LOWORD(wparam))) return 0;
      break;
    case WM_CLOSE:
      CloseMainWindow(window);
      return 0;
    case WM_DESTROY:
      TheForm().window = nullptr;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// ---- Load

// One Tovaro per program folder: the first instance holds a named mutex for
// its whole run.
bool AnotherInstanceRunning(const std::string& app_dir) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the folder's bytes
  for (unsigned char byte : app_dir) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "Tovaro.%016llx", static_cast<unsigned long long>(hash));
  static Handle mutex;
  if (mutex) return false;
  Handle created(CreateMutexA(nullptr, FALSE, name));
  if (created && GetLastError() == ERROR_ALREADY_EXISTS) return true;
  mutex = std::move(created);
  return false;
}

std::string CountRecords(const std::string& path) {
  const host::HostApi& api = host::Library();
  void* work = host::Work().database;
  api.dbf_open(path.c_str(), work);
  std::int32_t count = api.dbf_rcount(work);
  api.dbf_close(work);
  return std::to_string(count);
}

// The link's side of the load: the record count, then the logbook program
// started or offered.
void StartLink(SessionState& state, Form& form) {
  if (core::FileExists(state.hdb_path)) state.hdb_stamp = core::FileStamp(state.hdb_path);
  SaveSettings(state);
  state.record_count = CountRecords(state.hdb_read_path);
  if (state.auto_flag.empty() || state.auto_flag == "0") {
    ShowHamlogItem(form, true);
    hostlink::StartAttach(form.window);
  } else if (state.auto_flag == "1" && !hostlink::FindHostWindow()) {
    hostlink::StartHostProgram(state, form.window);
  }
}

}  // namespace

void OpenMainWindow(SessionState& state) {
  if (AnotherInstanceRunning(state.app_dir)) return;  // no window: this instance ends
  Form& form = TheForm();
  if (!state.hdb_path.empty()) {
    // Without readable status files there is nothing to show: build them first.
    confirm::BuildContext context = confirm::ProgramContext(state);
    if (!confirm::LoadStatusFiles(context)) return OpenBuilderWindow(state);
    form.status_loaded = true;
  }
  state.append_pending = "0";
  Dpi dpi = ScreenDpi();
  SIZE size = DesignSize(dpi);
  form.menu = CreateMainMenu();
  form.window = CreateForm(kCaption, &TovaroProc, size.cx, size.cy, form.menu);
  CreateControls(form, dpi);
  status::ResetStatusGrid(form.view.grid);
  Refresh();
  hostlink::SetWindowLink(MakeWindowLink());
  int show = RestoreWindowPosition(state, form.window, kPositionSection);
  if (!state.hdb_path.empty()) StartLink(state, form);
  SetWindowTextA(form.window, kCaption);
  ShowWindow(form.window, show);
  UpdateWindow(form.window);
}
