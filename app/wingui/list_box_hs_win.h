// The list box that ListBoxHS serves, over a real list box window.
#pragma once
#include <windows.h>

#include "tables/list_box_hs.h"

namespace wingui {

class WinHsListBox : public tables::HsListBox {
 public:
  explicit WinHsListBox(HWND list) : list_(list) {}
  void AddString(const std::string& item) override;
  void InsertString(int index, const std::string& item) override;
  // Measured on the list box's own device context as GetDC hands it out,
  // without selecting the list's font, and with the terminating NUL counted.
  int32_t TextWidth(const std::string& item) override;
  int32_t Width() override;
  void SetHorizontalExtent(int32_t extent) override;

 private:
  HWND list_;
};

}  // namespace wingui
