// frmDisp: the list display.
//
// frmDisp: List1 fills the window at its top left corner, white text on
// teal in a fixed-pitch font, and scrolls sideways as far as its widest line
// (ListBoxHS). The window may shrink but grows no larger than its design.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/forms/disp_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/list_box_hs_win.h"
#include "app/wingui/window.h"
#include "tables/disp_view.h"
#include "tables/list_box_hs.h"

namespace {

constexpr TwipsBox kList1Box{0, 0, tables::kDispListWidth, tables::kDispListHeight};
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class DispForm;
DispForm* open_form = nullptr;  // the one viewer, while it is open

class DispForm : public Window {
 public:
  explicit DispForm(SessionState& state) : state_(state), layout_(Layout::FromScreen()) {}

  bool Open(const std::string& path) {
    const SIZE design{layout_.X(tables::kDispMaxWidth), layout_.Y(tables::kDispMaxHeight)};
    if (!CreateForm(disp_form::kDesignCaption, design, MenuBar().Add(disp_form::kMnuBack, "戻る").Release()))
      return false;
    const int show = RestorePosition(state_, disp_form::kSection);
    font_ = MakeFormFont(kGothic, 9, layout_);
    if (!list1_.Create(handle(), disp_form::kList1, layout_.Pixels(kList1Box), font_.get(), WS_HSCROLL))
      return false;
    list1_.SetTextColour(kWhite);
    list1_.SetBackground(kTeal);
    SetCommand(disp_form::kMnuBack, [this] { Close(); });
    target_ = std::make_unique<WinHsListBox>(list1_.handle());
    hs_.ListBox(target_.get());
    SetCaption(tables::DispCaption(path).c_str());
    for (const std::string& line : tables::ReadDisplayLines(path)) hs_.AddItem(line, 0);
    Show(show);
    return true;
  }

  // The position document is written back whole and let go: the next
  // window that restores or stores its place loads it afresh.
  void Close() {
    SavePosition(state_, disp_form::kSection);
    state_.position_doc.Save("");
    state_.position_doc = CIniFile();
    Destroy();
  }

  void Activate() {
    if (IsIconic(handle())) ShowWindow(handle(), SW_RESTORE);
    SetForegroundWindow(handle());
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_CLOSE:
        Close();
        return 0;
      case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
        limits->ptMaxTrackSize = {MaxSize().cx, MaxSize().cy};
        limits->ptMaxSize = limits->ptMaxTrackSize;
        return 0;
      }
      case WM_SIZE:
        if (wparam == SIZE_RESTORED) SnapBackToMaxSize();
        break;
    }
    return Window::OnMessage(message, wparam, lparam);
  }

  void OnDestroyed() override {
    if (open_form == this) open_form = nullptr;
    delete this;
  }

 private:
  SIZE MaxSize() const { return {layout_.X(tables::kDispMaxWidth), layout_.Y(tables::kDispMaxHeight)}; }

  // A size set from elsewhere that passes the limits is set back to them.
  void SnapBackToMaxSize() {
    RECT bounds{};
    GetWindowRect(handle(), &bounds);
    const SIZE now{bounds.right - bounds.left, bounds.bottom - bounds.top};
    const SIZE limited{std::min(now.cx, MaxSize().cx), std::min(now.cy, MaxSize().cy)};
    if (limited.cx != now.cx || limited.cy != now.cy)
      SetWindowPos(handle(), nullptr, 0, 0, limited.cx, limited.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  SessionState& state_;
  Layout layout_;
  Font font_;
  ListBox list1_;
  std::unique_ptr<WinHsListBox> target_;
  tables::ListBoxHS hs_;
};

}  // namespace

void OpenDispWindow(SessionState& state, const std::string& path) {
  if (open_form) {
    open_form->Activate();
    return;
  }
  auto* form = new DispForm(state);
  if (!form->Open(path)) {
    delete form;  // its window, if any, goes with it
    return;
  }
  open_form = form;
}

void ShowFreshInDispWindow(SessionState& state, const std::string& path) {
  if (open_form) open_form->Close();  // destroyed at once; it clears open_form
  OpenDispWindow(state, path);
}
