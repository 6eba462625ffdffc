// read_master: the progress window.
//
// The progress window (the read_master form): an empty window whose title
// says that the status files are being made, shown by the start-up sequence
// while it runs an automatic build.
#include <windows.h>

#include "app/app_windows.h"
#include "app/forms/read_master_form_ids.h"
#include "app/wingui/layout.h"
#include "app/wingui/window.h"
#include "confirm/program_context.h"

namespace {

constexpr TwipsBox kClientBox{0, 0, 5400, 600};

class ReadMasterForm : public Window {
 public:
  void Open() {
    if (handle()) return;
    const Layout layout = Layout::FromScreen();
    const SIZE outer = layout.OuterSize(kClientBox, WS_OVERLAPPEDWINDOW, false);
    if (!CreateForm(read_master_form::kProgressCaption, outer)) return;
    // In the middle of the screen, where the user looks while waiting.
    SetWindowPos(handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Show(SW_SHOWNORMAL);
    // The build that follows lets messages through only while it sorts: the
    // frame with its title is drawn now, before the export begins.
    RedrawWindow(handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    confirm::PumpPendingMessages();
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    // The build runs on; the window goes when the build has ended.
    if (message == WM_CLOSE) return 0;
    return Window::OnMessage(message, wparam, lparam);
  }
};

ReadMasterForm& TheForm() {
  static ReadMasterForm form;
  return form;
}

}  // namespace

void OpenProgressWindow() { TheForm().Open(); }

void CloseProgressWindow() { TheForm().Destroy(); }
