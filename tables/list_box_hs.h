// ListBoxHS: serves one list box, adding its items and giving it a
// horizontal scroll range as wide as the widest item added, so that long
// lines can be scrolled into view. The list box itself is reached through
// `HsListBox`, which the window layer implements over a real list box.
#pragma once
#include <cstdint>
#include <string>

namespace tables {

// What ListBoxHS needs of a list box; widths are in pixels.
class HsListBox {
 public:
  virtual ~HsListBox() = default;
  virtual void AddString(const std::string& item) = 0;  // the list's own place: the end
  virtual void InsertString(int index, const std::string& item) = 0;
  virtual int32_t TextWidth(const std::string& item) = 0;
  virtual int32_t Width() = 0;
  virtual void SetHorizontalExtent(int32_t extent) = 0;
};

class ListBoxHS {
 public:
  // Refresh the scroll range after every AddItem.
  bool AlwaysRefresh = true;

  HsListBox* ListBox() const { return list_; }
  void ListBox(HsListBox* lstTarget) { list_ = lstTarget; }

  // Index 0 appends; any other index inserts there. The widest width never
  // shrinks.
  void AddItem(const std::string& strItem, int16_t intIndex);
  // No horizontal scrolling while the widest item fits the list box;
  // otherwise a range as wide as that item.
  void RefreshHSBar();

 private:
  int32_t ItemWidth(const std::string& text) { return list_->TextWidth(text); }

  HsListBox* list_ = nullptr;
  int32_t widest_ = 0;
};

}  // namespace tables
