// A common-controls toolbar of keyed buttons over an image list, with a
// tooltip per button, and a tooltip window for plain controls.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/wingui/controls.h"

namespace wingui {

struct ImageListDeleter {
  void operator()(HIMAGELIST images) const { ImageList_Destroy(images); }
};
using ImageList = std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, ImageListDeleter>;

// One button: its command ID, its key (which is also its caption), its
// tooltip and its image's index in the list.
struct ToolbarButton {
  int command;
  const char* key;
  const char* tooltip;
  int image;
};

// Its buttons' clicks are commands by ID, as menu items are: the form's
// command table (Window::SetCommand) runs them.
class Toolbar : public Control {
 public:
  // Across the top of `parent`. The toolbar uses `images` but does not own them.
  bool Create(HWND parent, int id, HIMAGELIST images, std::vector<ToolbarButton> buttons, HFONT font);
  void EnableButton(int command, bool enabled);
  // Whether one of its buttons has this command ID.
  bool Has(int command) const;
  int Height() const;

  bool CarriesCommands() const override { return true; }
  // Its tooltip window asks the form for a button's text.
  bool Owns(HWND window) const override;
  // Answers the tooltip's request for a button's text; false for any other
  // notification.
  bool OnNotify(NMHDR& header, LRESULT& result) override;

 private:
  std::vector<ToolbarButton> buttons_;
  // A text asked for in UTF-16 is read by the tooltip after the answer
  // returns, so it lives as long as the toolbar.
  std::array<wchar_t, 128> tooltip_wide_{};
};

// Tooltips for controls that are windows of their own (labels need SS_NOTIFY).
class Tooltips {
 public:
  bool Create(HWND owner);
  void Add(HWND tool, const char* text);

 private:
  HWND handle_ = nullptr;  // owned by its owner window, which destroys it
};

}  // namespace wingui
