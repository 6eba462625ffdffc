// frmDisp: the list display (see app/forms/disp_form.h).
#include <windows.h>

#include <algorithm>
#include <memory>

#include "app/forms/disp_form.h"
#include "app/wingui/controls.h"
#include "app/forms/disp_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/list_box_hs_win.h"
#include "app/wingui/window.h"
#include "tables/disp_view.h"
#include "tables/list_box_hs.h"

namespace forms {

using namespace wingui;

namespace {

constexpr TwipsBox kList1Box{0, 0, tables::kDispListWidth, tables::kDispListHeight};
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

class DispForm : public Window {
 public:
  // The screen layout is taken once, and it sizes both the first window and every later size
  // limit.
  DispForm(ListDisplay& owner, const std::string& app_dir)
      : owner_(owner), app_dir_(app_dir), layout_(Layout::FromScreen()) {}

  bool Open(const std::string& path) {
    const SIZE design{layout_.X(tables::kDispMaxWidth), layout_.Y(tables::kDispMaxHeight)};
    if (!CreateForm(disp_form::kDesignCaption, design, MenuBar().Add(disp_form::kMnuBack, "戻る").Release()))
      return false;
    // The stored position is restored while the window is still hidden; the show command it
    // returns is used only after the list is filled.
    const int show = RestorePosition(app_dir_, disp_form::kSection);
    font_ = MakeFormFont(kGothic, 9, layout_);
    if (!list1_.Create(handle(), disp_form::kList1, layout_.Pixels(kList1Box), font_.get(), WS_HSCROLL))
      return false;
    list1_.SetTextColour(kWhite);
    list1_.SetBackground(kTeal);
    SetCommand(disp_form::kMnuBack, [this] { Close(); });
    // The adapter must be given to hs_ before any line is added, so each AddItem can widen the
    // horizontal scroll extent to the widest line.
    target_ = std::make_unique<WinHsListBox>(list1_.handle());
    hs_.ListBox(target_.get());
    SetCaption(tables::DispCaption(path).c_str());
    // Every line of the file becomes one list item, in file order.
    for (const std::string& line : tables::ReadDisplayLines(core::PlatformFileSystem(), path)) hs_.AddItem(line, 0);
    Show(show);
    return true;
  }

  void Close() {
    // The position is saved while the window still exists.
    SavePosition(app_dir_, disp_form::kSection);
    // Destroy reaches OnDestroyed, where the owner deletes this object, so no member may be
    // touched after this call.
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
        // Both dragging and maximizing stop at the design size.
        limits->ptMaxTrackSize = {MaxSize().cx, MaxSize().cy};
        limits->ptMaxSize = limits->ptMaxTrackSize;
        return 0;
      }
      case WM_SIZE:
        // Only a restored size is checked; a maximized window is held by ptMaxSize.
        if (wparam == SIZE_RESTORED) SnapBackToMaxSize();
        break;
    }
    return Window::OnMessage(message, wparam, lparam);
  }

  void OnDestroyed() override { owner_.Closed(); }

 private:
  SIZE MaxSize() const { return {layout_.X(tables::kDispMaxWidth), layout_.Y(tables::kDispMaxHeight)}; }

  // A size set from elsewhere that passes the limits is set back to them.
  void SnapBackToMaxSize() {
    RECT bounds{};
    GetWindowRect(handle(), &bounds);
    const SIZE now{bounds.right - bounds.left, bounds.bottom - bounds.top};
    // For a window of 900 by 700 against a limit of 800 by 600, it is set back to 800 by 600
    // without moving.
    const SIZE limited{std::min(now.cx, MaxSize().cx), std::min(now.cy, MaxSize().cy)};
    if (limited.cx != now.cx || limited.cy != now.cy)
      SetWindowPos(handle(), nullptr, 0, 0, limited.cx, limited.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  ListDisplay& owner_;
  // This is a reference to the owner's reference, so the directory string must outlive both.
  const std::string& app_dir_;
  Layout layout_;
  Font font_;
  ListBox list1_;
  std::unique_ptr<WinHsListBox> target_;
  tables::ListBoxHS hs_;
};

ListDisplay::ListDisplay(const std::string& app_dir) : app_dir_(app_dir) {}

ListDisplay::~ListDisplay() = default;

void ListDisplay::Open(const std::string& path) {
  if (open_) {
    open_->Activate();
    return;
  }
  auto form = std::make_unique<DispForm>(*this, app_dir_);
  // A failed Open leaves open_ empty, so the next Open tries again from the start.
  if (form->Open(path)) open_ = std::move(form);  // else its window, if any, goes with it
}

void ListDisplay::ShowFresh(const std::string& path) {
  // Because the close is synchronous, open_ is already empty when Open runs, and a new viewer
  // reads the file again.
  if (open_) open_->Close();  // destroyed at once; Closed lets it go
  Open(path);
}

// Called from the viewer's last message: it is deleted as that returns,
// and the window base touches it no more.
void ListDisplay::Closed() { open_.reset(); }

}  // namespace forms
