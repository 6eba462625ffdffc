/*
 * Adds items to the attached list box and keeps widest_, the largest width seen, which
 * RefreshHSBar turns into the horizontal extent.
 */
#include "tables/list_box_hs.h"

namespace tables {

void ListBoxHS::AddItem(const std::string& strItem, int16_t intIndex) {
  // With no list box attached, the item is dropped and widest_ stays as it was.
  if (!list_) return;
  if (intIndex == 0)
    list_->AddString(strItem);
  else
    list_->InsertString(intIndex, strItem);
  const int32_t width = ItemWidth(strItem);
  if (width > widest_) widest_ = width;
  if (AlwaysRefresh) RefreshHSBar();
}

void ListBoxHS::RefreshHSBar() {
  if (!list_) return;
  list_->SetHorizontalExtent(list_->Width() >= widest_ ? 0 : widest_);
}

}  // namespace tables
