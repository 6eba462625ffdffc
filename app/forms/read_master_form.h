// read_master: the progress window.
//
// The progress window (the read_master form): an empty window whose title
// says that the status files are being made, shown by the start-up sequence
// while it runs an automatic build.
#pragma once
#include <windows.h>

#include "app/wingui/window.h"

namespace forms {

class ReadMasterForm : public wingui::Window {
 public:
  void Open();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace forms
