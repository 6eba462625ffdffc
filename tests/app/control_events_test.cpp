// The window base hands each notification back to the control that sent it,
// where the handler its form set runs; commands by ID run from the form's
// table; colour requests are answered from the colours set on the control.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/wingui/controls.h"
#include "app/wingui/toolbar.h"
#include "app/wingui/window.h"

using namespace wingui;

namespace {

enum : int { kOk = 11, kCancel, kCheck, kEdit, kList, kLabel, kPlain, kToolbar, kMenuItem = 51, kToolButton = 61 };

constexpr RECT kBox{10, 10, 110, 40};
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A form whose handlers write down what ran; it handles no message itself.
class EventForm : public Window {
 public:
  EventForm() {
    CreateForm("events", SIZE{400, 300});
    ok.Create(handle(), kOk, kBox, nullptr, "OK");
    cancel.Create(handle(), kCancel, kBox, nullptr, "Cancel");
    check.Create(handle(), kCheck, kBox, nullptr, "check");
    edit.Create(handle(), kEdit, kBox, nullptr);
    list.Create(handle(), kList, kBox, nullptr);
    label.Create(handle(), kLabel, kBox, nullptr, "label");
    plain.Create(handle(), kPlain, kBox, nullptr, "plain");
    ok.onClick = [this] { ran.push_back("ok"); };
    cancel.onClick = [this] { ran.push_back("cancel"); };
    check.onClick = [this] { ran.push_back(check.Checked() ? "checked" : "unchecked"); };
    edit.onChange = [this] { ran.push_back("edit:" + edit.Text()); };
    list.onSelectionChange = [this] { ran.push_back("selection"); };
    list.onDoubleClick = [this] { ran.push_back("double"); };
    SetCommand(kMenuItem, [this] { ran.push_back("menu"); });
  }

  // Sends WM_COMMAND as `control` would, with the notification `code`.
  void Notify(const Control& control, int code) {
    SendMessageA(handle(), WM_COMMAND, MAKEWPARAM(control.id(), code), reinterpret_cast<LPARAM>(control.handle()));
  }

  std::vector<std::string> ran;
  Button ok, cancel;
  CheckBox check;
  TextBox edit;
  ListBox list;
  Label label, plain;
};

using Ran = std::vector<std::string>;

TEST(ControlEvents, EachNotificationRunsTheHandlerOfTheControlThatSentIt) {
  EventForm form;
  ASSERT_TRUE(form);
  SendMessageA(form.cancel.handle(), BM_CLICK, 0, 0);
  SendMessageA(form.ok.handle(), BM_CLICK, 0, 0);
  SendMessageA(form.check.handle(), BM_CLICK, 0, 0);
  SendMessageA(form.check.handle(), BM_CLICK, 0, 0);
  form.edit.SetText("JA1AB");
  form.Notify(form.list, LBN_SELCHANGE);
  form.Notify(form.list, LBN_DBLCLK);
  EXPECT_EQ(form.ran, (Ran{"cancel", "ok", "checked", "unchecked", "edit:JA1AB", "selection", "double"}));
}

TEST(ControlEvents, EnterInATextBoxRunsItsHandlerOnlyWhenOneIsSet) {
  EventForm form;
  ASSERT_TRUE(form);
  SendMessageA(form.edit.handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(form.ran, Ran{});
  form.edit.onEnter = [&form] { form.ran.push_back("enter"); };
  SendMessageA(form.edit.handle(), WM_KEYDOWN, 'A', 0);
  SendMessageA(form.edit.handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(form.ran, Ran{"enter"});
}

// A handler that throws (an allocation that failed) fails its own message
// only: the exception never reaches the system, and the form goes on.
TEST(ControlEvents, AnExceptionEndsAtTheWindowProcedure) {
  EventForm form;
  form.ok.onClick = [] { throw std::bad_alloc(); };
  form.edit.onEnter = [] { throw std::runtime_error("no room"); };
  form.SetCommand(kMenuItem, [] { throw std::bad_alloc(); });
  form.Notify(form.ok, BN_CLICKED);
  SendMessageA(form.edit.handle(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kMenuItem, 0), 0);
  EXPECT_TRUE(IsWindow(form.handle()));
  form.Notify(form.cancel, BN_CLICKED);
  EXPECT_EQ(form.ran, Ran{"cancel"});
}

TEST(ControlEvents, OtherNotificationsOfAControlRunNothing) {
  EventForm form;
  ASSERT_TRUE(form);
  form.Notify(form.edit, EN_KILLFOCUS);
  form.Notify(form.list, LBN_SELCANCEL);
  form.Notify(form.ok, BN_DOUBLECLICKED);
  // A control's notification is never taken for a command, whatever ID it carries.
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kMenuItem, EN_KILLFOCUS),
               reinterpret_cast<LPARAM>(form.edit.handle()));
  EXPECT_EQ(form.ran, Ran{});
}

TEST(ControlEvents, CommandsByIdRunFromTheFormsTable) {
  EventForm form;
  ASSERT_TRUE(form);
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kMenuItem, 0), 0);  // a menu item
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(999, 0), 0);        // no such command
  // Another program may name a button by its ID alone: it is still clicked.
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kOk, BN_CLICKED), 0);
  EXPECT_EQ(form.ran, (Ran{"menu", "ok"}));
}

TEST(ControlEvents, AControlThatWentBeforeItsWindowHearsNothingMore) {
  EventForm form;
  ASSERT_TRUE(form);
  int clicks = 0;
  auto gone = std::make_unique<Button>();
  gone->Create(form.handle(), 21, kBox, nullptr, "gone");
  gone->onClick = [&clicks] { ++clicks; };
  const HWND window = gone->handle();
  gone.reset();
  SendMessageA(window, BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form.ran, Ran{});
}

// A handler may close its own form, as a menu's "戻る" does.
class SelfClosingForm : public Window {
 public:
  explicit SelfClosingForm(bool& destroyed) : destroyed_(destroyed) {
    CreateForm("closing", SIZE{200, 100});
    button_.Create(handle(), kOk, kBox, nullptr, "close");
    button_.onClick = [this] { Destroy(); };
    SetCommand(kMenuItem, [this] { Destroy(); });
  }
  HWND button() const { return button_.handle(); }

 protected:
  void OnDestroyed() override {
    destroyed_ = true;
    delete this;
  }

 private:
  bool& destroyed_;
  Button button_;
};

TEST(ControlEvents, AHandlerMayCloseItsForm) {
  bool destroyed = false;
  auto* by_button = new SelfClosingForm(destroyed);
  const HWND form = by_button->handle();
  SendMessageA(by_button->button(), BM_CLICK, 0, 0);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(IsWindow(form));

  destroyed = false;
  auto* by_menu = new SelfClosingForm(destroyed);
  SendMessageA(by_menu->handle(), WM_COMMAND, MAKEWPARAM(kMenuItem, 0), 0);
  EXPECT_TRUE(destroyed);
}

struct ColourAnswer {
  COLORREF text, background;
  HBRUSH brush;
};

ColourAnswer AskColours(HWND form, UINT message, HWND control) {
  HDC dc = GetDC(control);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  ColourAnswer answer{GetTextColor(dc), GetBkColor(dc), brush};
  ReleaseDC(control, dc);
  return answer;
}

TEST(ControlColours, AControlsColoursAreServedOverTheSystemsAnswer) {
  EventForm form;
  ASSERT_TRUE(form);
  form.label.SetTextColour(kBlue);
  form.list.SetTextColour(kWhite);
  form.list.SetBackground(kTeal);

  const ColourAnswer plain = AskColours(form.handle(), WM_CTLCOLORSTATIC, form.plain.handle());
  EXPECT_EQ(plain.text, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(plain.background, GetSysColor(COLOR_BTNFACE));

  const ColourAnswer label = AskColours(form.handle(), WM_CTLCOLORSTATIC, form.label.handle());
  EXPECT_EQ(label.text, kBlue);
  EXPECT_EQ(label.background, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(label.brush, plain.brush);  // the system's, as for a label without colours

  const ColourAnswer list = AskColours(form.handle(), WM_CTLCOLORLISTBOX, form.list.handle());
  EXPECT_EQ(list.text, kWhite);
  EXPECT_EQ(list.background, kTeal);
  LOGBRUSH fill{};
  ASSERT_NE(GetObjectA(list.brush, sizeof fill, &fill), 0);
  EXPECT_EQ(fill.lbColor, kTeal);

  EXPECT_EQ(form.label.TextColour(), kBlue);
  EXPECT_FALSE(form.plain.TextColour().has_value());
}

// A toolbar's buttons are commands by ID; its tooltip asks the form for a
// button's text, which the toolbar answers.
class ToolbarForm : public Window {
 public:
  ToolbarForm() {
    CreateForm("toolbar", SIZE{300, 200});
    toolbar.Create(handle(), kToolbar, nullptr, {{kToolButton, "tool", "what the tool does", 0}}, nullptr);
    SetCommand(kToolButton, [this] { ++clicks; });
  }
  Toolbar toolbar;
  int clicks = 0;
};

TEST(ToolbarEvents, AButtonIsACommandAndItsTooltipTextComesFromTheToolbar) {
  ToolbarForm form;
  ASSERT_TRUE(form);
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kToolButton, BN_CLICKED),
               reinterpret_cast<LPARAM>(form.toolbar.handle()));
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(kToolButton, 0), 0);  // as another program sends it
  EXPECT_EQ(form.clicks, 2);

  const auto tips = reinterpret_cast<HWND>(SendMessageA(form.toolbar.handle(), TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr);
  char text[80] = "";
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = form.toolbar.handle();
  tool.uId = kToolButton;
  tool.lpszText = text;
  SendMessageA(tips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(text, "what the tool does");
}

}  // namespace
