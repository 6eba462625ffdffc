// read_master: the progress window (see app/forms/read_master_form.h).
#include "app/forms/read_master_form.h"

#include "app/forms/read_master_form_ids.h"
#include "app/wingui/layout.h"
#include "confirm/program_context.h"

namespace forms {

using namespace wingui;

namespace {

constexpr TwipsBox kClientBox{0, 0, 5400, 600};

}  // namespace

void ReadMasterForm::Open() {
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

LRESULT ReadMasterForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The build runs on; the window goes when the build has ended.
  if (message == WM_CLOSE) return 0;
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace forms
