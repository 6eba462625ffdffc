// The contacts window (see app/forms/contacts_form.h).
#include "app/forms/contacts_form.h"

#include <algorithm>

#include "app/first_place.h"
#include "core/messages.h"

namespace forms {

using namespace wingui;

using namespace contacts_form;

namespace {

constexpr int kMarginTwips = 120;
constexpr int kCountLineTwips = 240;
constexpr int kFontPoints = 9;
// Even a list of one contact opens tall enough to read as a list.
constexpr int kFewestRowsShown = 3;

}  // namespace

// The form keeps only references, so the navigation object and the view it draws must outlive it;
// the view is read anew on each Render.
ContactsForm::ContactsForm(WindowNavigation& windows, const ContactsView& view) : windows_(windows), view_(view) {}

bool ContactsForm::Load() {
  const Layout layout = Layout::FromScreen();
  // The window starts at a 6000 by 3000 twip size that FitToRows replaces on every opening; false
  // here or from either control's creation makes Open give up.
  if (!CreateForm(kCaptionStart, SIZE{layout.X(6000), layout.Y(3000)})) return false;
  font_ = MakeFormFont(kGothic, kFontPoints, layout);
  // Both controls take this size for now; PlaceControls gives them their real places once the
  // window has its size.
  const RECT start{0, 0, layout.X(5000), layout.Y(2000)};
  return list_.Create(handle(), kLstContacts, start, font_.get(), msg::kContactHeadings) &&
         count_.Create(handle(), kLblCount, start, font_.get(), "", SS_NOPREFIX | SS_LEFTNOWORDWRAP);
}

void ContactsForm::Open() {
  // Taken before Load, which gives the form its handle, so the first opening is known afterwards.
  const bool first = !handle();
  if (first && !Load()) return;
  // Render comes first because FitToRows measures the columns and the count text it has just set.
  Render();
  FitToRows();
  // Only a new window is put beside the main window; a reopened one keeps its place, and FitToRows
  // pulls it back inside the work area.
  if (first) PlaceFirst(handle(), FirstPlace::kBesideMain, windows_.MainWindowHandle());
  Show(IsIconic(handle()) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(handle());
  list_.Focus();
}

void ContactsForm::Render() {
  // Each cell's text is fetched through TextOf, by row index into the view's contacts as they are
  // at this call.
  list_.SetRows(static_cast<int>(view_.Contacts().size()),
                [this](int row, int column) { return TextOf(row, column); });
  count_.Show(view_.CountLine());
  SetCaption(view_.Caption().c_str());
}

const char* ContactsForm::TextOf(int row, int column) const {
  // The row must be below Contacts().size(); no bounds check is made here.
  const confirm::Contact& c = view_.Contacts()[static_cast<std::size_t>(row)];
  switch (column) {
    case kDate: return c.date.c_str();
    case kTime: return c.time.c_str();
    case kCall: return c.call.c_str();
    case kFrequency: return c.frequency.c_str();
    case kMode: return c.mode.c_str();
    case kQsl: return c.qsl.c_str();
    case kCounted: return c.counted ? msg::kContactYes : msg::kContactNo;
    case kConfirmed: return c.confirmed ? msg::kContactYes : msg::kContactNo;
  }
  // A column outside the enum reads as empty.
  return "";
}

// The window takes the room its columns and rows need, at the DPI it is
// drawn at, within the work area of its monitor; a list longer than the
// screen scrolls.
void ContactsForm::FitToRows() {
  const Layout layout(Dpi(), Dpi());
  const int margin = layout.X(kMarginTwips);
  const int borders = 2 * GetSystemMetrics(SM_CXEDGE);
  // With 1 contact the list is still sized for 3 rows; with 40 it is sized for 40.
  const int rows = std::max(static_cast<int>(view_.Contacts().size()), kFewestRowsShown);
  const int list_width = list_.FitColumns() + GetSystemMetrics(SM_CXVSCROLL) + borders;
  // The fonts the controls have now: a change of DPI gave them new ones.
  const int count_width = TextWidth(reinterpret_cast<HFONT>(SendMessageA(count_.handle(), WM_GETFONT, 0, 0)),
                                    count_.Text());
  // The width is two margins plus the wider of the list and the count text; the height is three
  // margins (above the list, between list and count line, below it), the rows, the list borders
  // and the count line.
  RECT outer{0, 0, 2 * margin + std::max(list_width, count_width),
             3 * margin + list_.HeightFor(rows) + borders + layout.Y(kCountLineTwips)};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_STYLE));
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_EXSTYLE));
  // This turns the client size into the outer size, caption and frame included.
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  const RECT work = WorkAreaOf(handle());
  const int width = std::min<int>(outer.right - outer.left, work.right - work.left);
  const int height = std::min<int>(outer.bottom - outer.top, work.bottom - work.top);
  RECT now{};
  GetWindowRect(handle(), &now);
  // The window keeps its position but is pulled back so it ends inside the work area: with a work
  // area from 0 to 1920, a width of 800 and a left of 1500, the left becomes min(1500, 1120) =
  // 1120.
  const int left = std::max<int>(work.left, std::min<int>(now.left, work.right - width));
  const int top = std::max<int>(work.top, std::min<int>(now.top, work.bottom - height));
  SetWindowPos(handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls();
}

void ContactsForm::PlaceControls() {
  // Nothing is placed while either control is missing, as when WM_SIZE comes before Load has made
  // them.
  if (!list_.handle() || !count_.handle()) return;
  const Layout layout(Dpi(), Dpi());
  const int margin = layout.X(kMarginTwips), line = layout.Y(kCountLineTwips);
  RECT client{};
  GetClientRect(handle(), &client);
  // A window smaller than its margins gives zero sizes, not negative ones.
  const int width = std::max<int>(0, client.right - 2 * margin);
  const int list_height = std::max<int>(0, client.bottom - 3 * margin - line);
  // The list fills the width from the top margin, and the count line sits one margin below it.
  SetWindowPos(list_.handle(), nullptr, margin, margin, width, list_height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(count_.handle(), nullptr, margin, 2 * margin + list_height, width, line,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The fonts are made anew for the new DPI; the columns and the window
// follow the texts in them.
void ContactsForm::OnDpiChanged() { FitToRows(); }

LRESULT ContactsForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      PlaceControls();
      break;
    case WM_CLOSE:
      // Close destroys the window; the form object stays with its owner and a later Open makes a
      // new window.
      Destroy();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace forms
