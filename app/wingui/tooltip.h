// A tooltip control over areas of one window, each area (a tool, by a
// number of the owner's choosing) with a text of its own: the system shows
// the text of the area the mouse rests on. The object owns the tooltip
// window; it goes with the object, or earlier with the window it serves.
#pragma once
#include <windows.h>

#include <map>
#include <string>

namespace wingui {

class Tooltip {
 public:
  Tooltip() = default;
  ~Tooltip() { Destroy(); }
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // A tooltip for the areas of `over`; false when it cannot be made.
  bool Create(HWND over);
  void Destroy();
  HWND handle() const { return tip_; }

  // Area `id` of the window served, at `area` (its client pixels), says
  // `text`; an empty text shows no tip. Only a change reaches the control.
  void SetArea(UINT_PTR id, const RECT& area, const std::string& text);

 private:
  struct Area {
    RECT rect;
    std::string text;
  };

  HWND tip_ = nullptr;
  HWND over_ = nullptr;
  std::map<UINT_PTR, Area> areas_;  // as the control holds them
};

}  // namespace wingui
