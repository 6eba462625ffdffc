/*
 * Builds the form as rows of a label and an edit, then the store button and count label, and moves
 * text between those edits and a Record. Each edit's id is kFieldEditBase plus its field number,
 * which read_entry and clear_entry use to find it again.
 */
#include "substitute/hamlogw/entry_form.h"

#include "substitute/hamlogw_ids.h"

namespace hamlogw {

namespace {

// Entry 0 is empty so that kLabels[f] belongs to field f.
const char* const kLabels[kFormFields + 1] = {
    "", "コールサイン", "日付", "時刻", "his RST", "my RST", "周波数", "モード",
    "コード", "グリッド", "QSL", "名前", "QTH", "備考1", "備考2"};

// Layout in pixels; every row is kRowHeight apart.
constexpr int kMargin = 8, kRowHeight = 26, kLabelWidth = 100, kEditWidth = 320, kControlHeight = 22;

HWND make_control(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w, int id,
                  HFONT font, DWORD ex_style = 0) {
  HWND h = CreateWindowExA(ex_style, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, kControlHeight, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return h;
}

}  // namespace

int create_entry_form(HWND parent, HFONT font) {
  int y = kMargin;
  for (int f = 1; f <= kFormFields; ++f, y += kRowHeight) {
    // Labels take id -1 since nothing looks them up; y + 3 lowers the text toward the middle of
    // the edit beside it.
    make_control(parent, "STATIC", kLabels[f], SS_LEFT, kMargin, y + 3, kLabelWidth, -1, font);
    make_control(parent, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, kMargin + kLabelWidth, y, kEditWidth,
                 kFieldEditBase + f, font, WS_EX_CLIENTEDGE);
  }
  make_control(parent, "BUTTON", "登録", WS_TABSTOP | BS_DEFPUSHBUTTON, kMargin + kLabelWidth, y + 4, 90,
               kStoreButton, font);
  // Placed 110 pixels right of the button's left edge: its 90-pixel width plus a 20-pixel gap.
  make_control(parent, "STATIC", "", SS_LEFT, kMargin + kLabelWidth + 110, y + 7, 200, kCountLabel, font);
  // The bottom of the button row plus a margin; with 14 fields y ends at 8 + 14 * 26 = 372, giving
  // 372 + 4 + 22 + 8 = 406.
  return y + 4 + kControlHeight + kMargin;
}

hamlog::Record read_entry(HWND parent) {
  hamlog::Record entry;
  for (int f = 1; f <= kFormFields; ++f) {
    HWND edit = GetDlgItem(parent, kFieldEditBase + f);
    // One byte extra for the terminator GetWindowTextA writes; the resize keeps only the
    // characters it copied.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
    entry.field[f] = text;
  }
  return entry;
}

void clear_entry(HWND parent) {
  for (int f = 1; f <= kFormFields; ++f) SetDlgItemTextA(parent, kFieldEditBase + f, "");
}

std::string entry_reply(const hamlog::Record& entry, const std::string& line0) {
  std::string reply = line0;
  for (int line = 1; line <= 16; ++line) reply += "\r\n" + (line <= kFormFields ? entry.field[line] : std::string());
  return reply;
}

}  // namespace hamlogw
