// A read-only list of rows under column headings (a list view in report
// view) whose rows the owner holds: the control asks for each text as it
// draws it, so a list of a hundred thousand rows shows at once, and another
// program reading a row (LVM_GETITEMTEXT) gets the same texts.
#pragma once
#include <windows.h>

#include <functional>
#include <span>

#include "app/wingui/controls.h"

namespace wingui {

class ReportList : public Control {
 public:
  bool Create(HWND parent, int id, const RECT& bounds, HFONT font, std::span<const char* const> headings);
  // `rows` rows from now on; `text_of(row, column)` answers each text
  // (Shift-JIS, alive until the next call of SetRows).
  void SetRows(int rows, std::function<const char*(int row, int column)> text_of);
  // Each column as wide as its heading and the longest of its texts; the
  // pixels all columns take.
  int FitColumns();
  // The pixels of height the heading and `rows` rows take.
  int HeightFor(int rows) const;

  bool OnNotify(NMHDR& header, LRESULT& result) override;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::function<const char*(int, int)> text_of_;
};

}  // namespace wingui
