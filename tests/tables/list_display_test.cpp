// The list display window's model: the scrolling list box over a recording
// list box whose text width is one pixel per byte, and the window's caption
// and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/disp_view.h"
#include "tables/list_box_hs.h"
#include "tests/support/test_files.h"

namespace {

// FakeListBox stands in for the real list box. It records every item added and every horizontal
// range set, and measures text at one pixel per byte, so each width can be counted by hand.
class FakeListBox : public tables::HsListBox {
 public:
  explicit FakeListBox(int32_t width) : width_(width) {}
  void AddString(const std::string& item) override { items.push_back(item); }
  void InsertString(int index, const std::string& item) override {
    items.insert(items.begin() + index, item);
  }
  int32_t TextWidth(const std::string& item) override { return static_cast<int32_t>(item.size()); }
  int32_t Width() override { return width_; }
  void SetHorizontalExtent(int32_t extent) override { extents.push_back(extent); }

  std::vector<std::string> items;
  std::vector<int32_t> extents;  // every range set, in order

 private:
  int32_t width_;
};

// With a width of 10, items of 5 and 10 bytes fit and give a range of 0. The 18-byte item sets 18,
// and the 12-byte item after it keeps 18.
TEST(ListBoxHS, TheRangeFollowsTheWidestItemAndNeverShrinks) {
  FakeListBox list(10);
  tables::ListBoxHS hs;
  hs.ListBox(&list);
  EXPECT_EQ(hs.ListBox(), &list);
  hs.AddItem("short", 0);                  // fits: no scrolling
  hs.AddItem("exactly 10", 0);             // as wide as the list: still fits
  hs.AddItem("a line of 18 bytes", 0);     // wider: its width
  hs.AddItem("shorter line", 0);           // leaves the range
  // Each AddItem sets the range once, so four adds give four entries.
  EXPECT_EQ(list.extents, (std::vector<int32_t>{0, 0, 18, 18}));
  EXPECT_EQ(list.items,
            (std::vector<std::string>{"short", "exactly 10", "a line of 18 bytes", "shorter line"}));
}

TEST(ListBoxHS, IndexZeroAppendsAndOthersInsert) {
  FakeListBox list(100);
  tables::ListBoxHS hs;
  hs.ListBox(&list);
  hs.AddItem("a", 0);
  hs.AddItem("b", 0);
  // Index 1 inserts before "b", giving a, c, b, while index 0 appends instead of inserting at the
  // front.
  hs.AddItem("c", 1);
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(ListBoxHS, WithoutAlwaysRefreshOnlyRefreshHSBarSetsTheRange) {
  FakeListBox list(3);
  tables::ListBoxHS hs;
  hs.ListBox(&list);
  // With the refresh turned off, adds set no range until RefreshHSBar runs.
  hs.AlwaysRefresh = false;
  hs.AddItem("longer", 0);
  hs.AddItem("longest", 0);
  EXPECT_TRUE(list.extents.empty());
  hs.RefreshHSBar();
  // That one refresh sets 7, the width of "longest", because it is wider than the list's 3.
  EXPECT_EQ(list.extents, (std::vector<int32_t>{7}));
}

// With no list box bound, adding and refreshing touch nothing, and ListBox() stays null.
TEST(ListBoxHS, UnboundDoesNothing) {
  tables::ListBoxHS hs;
  hs.AddItem("x", 0);
  hs.RefreshHSBar();
  EXPECT_EQ(hs.ListBox(), nullptr);
}

TEST(DispView, CaptionAndLines) {
  // The caption is the path followed by four blanks.
  EXPECT_EQ(tables::DispCaption("C:\\Tovaro\\cty_dat\\Help_ctydat.txt"),
            "C:\\Tovaro\\cty_dat\\Help_ctydat.txt    ");

  test::ScratchFolder dir("disp");
  using Lines = std::vector<std::string>;
  // CRLF lines keep their inner blanks and the empty line, and a last line without a line end is
  // kept.
  test::WriteFile(dir.path + "a.txt", "one\r\n  two  \r\n\r\nlast");
  EXPECT_EQ(tables::ReadDisplayLines(core::PlatformFileSystem(), dir.path + "a.txt"), (Lines{"one", "  two  ", "", "last"}));
  // LF alone also splits lines, and a trailing line end adds no empty line.
  test::WriteFile(dir.path + "lf.txt", "one\ntwo\n");
  EXPECT_EQ(tables::ReadDisplayLines(core::PlatformFileSystem(), dir.path + "lf.txt"), (Lines{"one", "two"}));
  test::WriteFile(dir.path + "empty.txt", "");
  // An empty file and a missing one both give no lines.
  EXPECT_EQ(tables::ReadDisplayLines(core::PlatformFileSystem(), dir.path + "empty.txt"), Lines{});
  EXPECT_EQ(tables::ReadDisplayLines(core::PlatformFileSystem(), dir.path + "missing.txt"), Lines{});
}

}  // namespace
