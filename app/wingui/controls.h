// Thin typed wrappers over the system's controls, the menu bar and timers.
// A control's window belongs to its parent form and goes with it; the wrapper
// remembers the handle, gives each kind the calls it needs and raises its
// own events. A control made on a form of the window base (app/wingui/window.h)
// is known to the form: the form hands each notification the control sends
// (WM_COMMAND, WM_NOTIFY) back to it, where the handler the form set at
// creation runs, and answers its colour requests (WM_CTLCOLOR*) from the
// colours set on it.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/wingui/gdi.h"

namespace wingui {

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // The form forgets the control, so no later notification reaches it.
  virtual ~Control();

  HWND handle() const { return handle_; }
  int id() const { return GetDlgCtrlID(handle_); }
  void SetFont(HFONT font);
  void Enable(bool enabled);
  void SetVisible(bool visible);
  void Focus();
  std::string Text() const;
  void SetText(const std::string& text);

  // The colour the text is drawn in; the control repaints when it changes.
  // Unset, the system's colour.
  void SetTextColour(COLORREF colour);
  std::optional<COLORREF> TextColour() const { return text_colour_; }
  // The colour behind the text, and of the brush the control is filled with.
  void SetBackground(COLORREF colour);

  // What the form calls. A notification with code `code` sent by this
  // control (WM_COMMAND); true when the control took it.
  virtual bool OnCommand(int code);
  // A WM_NOTIFY from a window of this control; true with `result` when taken.
  virtual bool OnNotify(NMHDR& header, LRESULT& result);
  // Whether notifications from `window` are this control's: its own window,
  // or one the control made for itself.
  virtual bool Owns(HWND window) const { return window != nullptr && window == handle_; }
  // Whether the control's WM_COMMANDs are commands by ID, as a menu's items
  // are (a toolbar's buttons), rather than its own notifications.
  virtual bool CarriesCommands() const { return false; }
  bool HasColours() const { return text_colour_ || background_; }
  // Puts the colours set into `dc` (after the system's answer `system_brush`
  // to the same request); the brush to fill with.
  HBRUSH ServeColours(HDC dc, HBRUSH system_brush) const;

 protected:
  // A visible child of `parent` of the system class `class_name`; the
  // control is made known to `parent` when it is a form of the window base.
  bool CreateControl(const char* class_name, HWND parent, int id, const RECT& bounds, DWORD style,
                     const char* text = "", DWORD ex_style = 0);
  HWND handle_ = nullptr;

 private:
  std::optional<COLORREF> text_colour_;
  std::optional<COLORREF> background_;
  OwnedBrush background_brush_;
};

// A STATIC text. Its text is written only when it changes: every write
// repaints the label, and a write that changes nothing would repaint for
// nothing. The comparison is with what this program wrote last, never with a
// read-back of the window text, which could be cut short.
class Label : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* text = "",
              DWORD style = SS_NOPREFIX);
  // Shows `text` whole: the label grows to it (see GrowToText). An entity
  // prefix such as "VP8/o" is wider than its designed box in some fonts.
  void Show(const std::string& text);
  // Grows the label to the right and down when its text, without trailing
  // blanks, is wider or taller in its font than the label: a static text
  // that does not fit wraps at a blank and the rest is cut off, and a
  // designed height of 180 twips is a pixel short of some fonts' lines.
  void GrowToText();

 private:
  std::string shown_;
};

class Button : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption);
  bool OnCommand(int code) override;

  std::function<void()> onClick;  // BN_CLICKED
};

class CheckBox : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption);
  bool Checked() const;
  void SetChecked(bool checked);
  bool OnCommand(int code) override;

  std::function<void()> onClick;  // BN_CLICKED, after the box changed its check
};

class TextBox : public Control {
 public:
  TextBox() = default;
  ~TextBox() override;
  // `style` adds to a bordered single-line edit (ES_MULTILINE, ES_READONLY, ...).
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style = ES_AUTOHSCROLL);
  void SetLimit(int bytes);
  bool OnCommand(int code) override;

  std::function<void()> onChange;  // EN_CHANGE, by the user or by the program
  // Enter pressed in the box. While set, the box takes the key itself (a
  // single-line edit would only beep); the edit tells nobody of the key, so
  // the box listens to its own window's keys.
  std::function<void()> onEnter;

 private:
  static LRESULT CALLBACK KeyProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                  DWORD_PTR box);
};

class ListBox : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style = 0);
  bool OnCommand(int code) override;

  std::function<void()> onSelectionChange;  // LBN_SELCHANGE
  std::function<void()> onDoubleClick;      // LBN_DBLCLK
  void Clear();
  int Add(const std::string& item);  // its index
  int Count() const;
  int Selected() const;  // -1 when none
  void Select(int index);
  std::string Item(int index) const;
};

// A drop-down list the operator chooses one item of (CBS_DROPDOWNLIST);
// `drop_height` is the height of its list when open, in pixels.
class ComboBox : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, int drop_height);
  bool OnCommand(int code) override;

  std::function<void()> onSelectionChange;  // CBN_SELCHANGE: the operator chose another item
  int Add(const std::string& item);  // its index
  int Selected() const;  // -1 when none
  void Select(int index);  // raises no event
};

// The menu bar of a form. It owns the menu until `Release` hands it to the
// window, which destroys it with itself.
class MenuBar {
 public:
  MenuBar() : menu_(CreateMenu()) {}
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  HMENU handle() const { return menu_; }
  MenuBar& Add(int id, const char* text);
  // A drop-down menu of (id, text) items under `text`.
  MenuBar& AddPopup(const char* text, const std::vector<std::pair<int, const char*>>& items);
  HMENU Release();

 private:
  HMENU menu_;
  bool owned_ = true;
};

// Takes a menu bar item out of `window`'s bar `menu`, and with `show` puts it
// back at `position`: a hidden item leaves no gap.
void ShowMenuBarItem(HWND window, HMENU menu, int id, const char* text, int position, bool show);
// Whether the item is in the bar: a hidden item is disabled too, so its
// command, sent from anywhere, is ignored.
bool IsMenuBarItemShown(HMENU menu, int id);

// A window timer by id. It stops when the object goes.
class Timer {
 public:
  explicit Timer(UINT_PTR id) : id_(id) {}
  ~Timer() { Stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  UINT_PTR id() const { return id_; }
  bool running() const { return owner_ != nullptr; }
  void Start(HWND owner, UINT interval_ms);
  void Stop();

 private:
  UINT_PTR id_;
  HWND owner_ = nullptr;
};

}  // namespace wingui
