#include "app/wingui/report_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/wingui/gdi.h"

namespace wingui {

namespace {

// Registers the list view's class; a second call changes nothing.
void InitListViews() {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&init);
}

// The room a column needs around its text: the list view's own margins on
// both sides.
constexpr int kColumnPadding = 14;  // pixels at 96 DPI

}  // namespace

bool ReportList::Create(HWND parent, int id, const RECT& bounds, HFONT font, std::span<const char* const> headings) {
  InitListViews();
  if (!CreateControl(WC_LISTVIEWA, parent, id, bounds,
                     WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS |
                         LVS_SINGLESEL,
                     "", WS_EX_CLIENTEDGE))
    return false;
  SendMessageA(handle_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  SetFont(font);
  columns_ = 0;
  for (const char* heading : headings) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(heading);
    column.cx = 60;
    column.iSubItem = columns_;
    SendMessageA(handle_, LVM_INSERTCOLUMNA, static_cast<WPARAM>(columns_), reinterpret_cast<LPARAM>(&column));
    ++columns_;
  }
  return true;
}

void ReportList::SetRows(int rows, std::function<const char*(int row, int column)> text_of) {
  text_of_ = std::move(text_of);
  rows_ = rows;
  SendMessageA(handle_, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

// Measuring every text of a long list would take longer than reading it:
// the longest text in bytes stands for its column, which in the list's
// texts (digits, letters, a few marks) is the widest within a character.
int ReportList::FitColumns() {
  const ScreenDc screen;
  SelectedObject with_font(screen.get(), reinterpret_cast<HFONT>(SendMessageA(handle_, WM_GETFONT, 0, 0)));
  std::vector<int> longest(static_cast<std::size_t>(columns_), -1);
  std::vector<std::size_t> longest_bytes(static_cast<std::size_t>(columns_), 0);
  for (int row = 0; text_of_ && row < rows_; ++row) {
    for (int col = 0; col < columns_; ++col) {
      const std::size_t bytes = std::strlen(text_of_(row, col));
      if (bytes > longest_bytes[col]) {
        longest_bytes[col] = bytes;
        longest[col] = row;
      }
    }
  }
  const int padding = MulDiv(kColumnPadding, GetDeviceCaps(screen.get(), LOGPIXELSX), 96);
  int total = 0;
  for (int col = 0; col < columns_; ++col) {
    char heading[64] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = heading;
    column.cchTextMax = sizeof heading;
    SendMessageA(handle_, LVM_GETCOLUMNA, static_cast<WPARAM>(col), reinterpret_cast<LPARAM>(&column));
    int width = TextWidth(screen.get(), heading);
    if (longest[col] >= 0) width = std::max(width, TextWidth(screen.get(), text_of_(longest[col], col)));
    width += padding;
    SendMessageA(handle_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(col), MAKELPARAM(width, 0));
    total += width;
  }
  return total;
}

int ReportList::HeightFor(int rows) const {
  RECT header{};
  GetWindowRect(reinterpret_cast<HWND>(SendMessageA(handle_, LVM_GETHEADER, 0, 0)), &header);
  int row_height = 0;
  RECT item{};
  item.left = LVIR_BOUNDS;
  if (rows_ > 0 && SendMessageA(handle_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)))
    row_height = item.bottom - item.top;
  if (row_height <= 0) {
    const ScreenDc screen;
    SelectedObject with_font(screen.get(), reinterpret_cast<HFONT>(SendMessageA(handle_, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen.get(), &metrics);
    row_height = metrics.tmHeight + 2;
  }
  return (header.bottom - header.top) + rows * row_height;
}

// The texts are handed out as the list draws them, or as another program
// asks for them; copied into the list's buffer, which is the one it hands on.
bool ReportList::OnNotify(NMHDR& header, LRESULT& result) {
  if (header.code != LVN_GETDISPINFOA && header.code != LVN_GETDISPINFOW) return false;
  result = 0;
  auto& item = reinterpret_cast<NMLVDISPINFOA&>(header).item;
  if (!(item.mask & LVIF_TEXT) || !text_of_ || item.iItem < 0 || item.iItem >= rows_ || item.iSubItem < 0 ||
      item.iSubItem >= columns_ || !item.pszText || item.cchTextMax <= 0)
    return true;
  const char* text = text_of_(item.iItem, item.iSubItem);
  if (header.code == LVN_GETDISPINFOA) {
    lstrcpynA(item.pszText, text, item.cchTextMax);
  } else {
    auto* wide = reinterpret_cast<wchar_t*>(item.pszText);
    const int written = MultiByteToWideChar(CP_ACP, 0, text, -1, wide, item.cchTextMax);
    if (written == 0) wide[0] = L'\0';
  }
  return true;
}

}  // namespace wingui
