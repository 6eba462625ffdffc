// frmDisp: the list display.
//
// frmDisp: a read-only viewer that shows a text file line by line, modeless.
// List1 fills the window at its top left corner, white text on teal in a
// fixed-pitch font, and scrolls sideways as far as its widest line
// (ListBoxHS). The window may shrink but grows no larger than its design.
// At most one is open; ListDisplay is its owner.
#pragma once
#include <memory>
#include <string>

namespace forms {

class DispForm;

class ListDisplay {
 public:
  explicit ListDisplay(const std::string& app_dir);
  ~ListDisplay();
  ListDisplay(const ListDisplay&) = delete;
  ListDisplay& operator=(const ListDisplay&) = delete;

  // Opens the viewer on `path` (its full path). While one is open it is
  // brought to the front instead.
  void Open(const std::string& path);
  // Shows `path` read afresh: a viewer already open, on whatever file, is
  // closed first (its place stored), so a file written anew is never shown
  // as it was.
  void ShowFresh(const std::string& path);

 private:
  friend class DispForm;
  // The viewer's window has gone: the viewer goes with it.
  void Closed();

  const std::string& app_dir_;
  std::unique_ptr<DispForm> open_;  // the one viewer, while it is open
};

}  // namespace forms
