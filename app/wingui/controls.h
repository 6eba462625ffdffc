// Thin typed wrappers over the system's controls, the menu bar and timers.
// A control's window belongs to its parent form and goes with it; the wrapper
// only remembers the handle and gives each kind the calls it needs.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class Window;

class Control {
 public:
  HWND handle() const { return handle_; }
  int id() const { return GetDlgCtrlID(handle_); }
  void SetFont(HFONT font);
  void Enable(bool enabled);
  void SetVisible(bool visible);
  void Focus();
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  // A visible child of `parent` of the system class `class_name`.
  bool CreateControl(const char* class_name, HWND parent, int id, const RECT& bounds, DWORD style,
                     const char* text = "", DWORD ex_style = 0);
  HWND handle_ = nullptr;
};

// A STATIC text. Its text is written only when it changes: every write
// repaints the label, and a write that changes nothing would repaint for
// nothing. The comparison is with what this program wrote last, never with a
// read-back of the window text, which could be cut short.
class Label : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* text = "",
              DWORD style = SS_NOPREFIX);
  void Show(const std::string& text);
  // Grows the label to the right when its text, without trailing blanks,
  // is wider in its font than the label: a static text that does not fit
  // wraps at a blank and the rest is cut off.
  void WidenToText();

 private:
  std::string shown_;
};

class Button : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption);
};

class CheckBox : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, const char* caption);
  bool Checked() const;
  void SetChecked(bool checked);
};

class TextBox : public Control {
 public:
  // `style` adds to a bordered single-line edit (ES_MULTILINE, ES_READONLY, ...).
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style = ES_AUTOHSCROLL);
  void SetLimit(int bytes);
};

class ListBox : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, DWORD style = 0);
  void Clear();
  int Add(const std::string& item);  // its index
  int Count() const;
  int Selected() const;  // -1 when none
  void Select(int index);
  std::string Item(int index) const;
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
