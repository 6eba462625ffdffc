// What the two status forms share, the main window (Tovaro) and the call-sign
// window (Call_QSOs): a row of labels over the 16-by-7 status grid in the same
// place, the same two fonts, and a client area that ends a margin past the
// grid. Each form keeps its own table of labels; this lays them out.
#pragma once
#include <windows.h>

#include <span>

#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/status_grid_control.h"

enum class LabelFont { kGothic, kPGothic };

struct LabelLayout {
  int id;
  const char* text;  // fixed caption, or null for a label the program writes
  wingui::TwipsBox box;
  LabelFont font;
};

inline constexpr wingui::TwipsBox kStatusGridBox{120, 600, 5670, 3700};
inline constexpr int kStatusMarginTwips = 120;  // right of and below the grid
inline constexpr wingui::TwipsBox kStatusFormClient{
    0, 0, kStatusGridBox.left + kStatusGridBox.width + kStatusMarginTwips,
    kStatusGridBox.top + kStatusGridBox.height + kStatusMarginTwips};

// The forms' two fonts, ＭＳ ゴシック and ＭＳ Ｐゴシック at 9 points.
struct StatusFormFonts {
  wingui::Font gothic, pgothic;
  void Make(const wingui::Layout& layout);
  HFONT Of(LabelFont font) const { return (font == LabelFont::kGothic ? gothic : pgothic).get(); }
};

// Creates one label per entry of `table` into `labels` (same order) and the
// grid `MSFlexGrid1` with id `grid_id`; `label_style` is each label's static
// style, to which every label adds that it never wraps.
void CreateStatusFormControls(HWND form, const wingui::Layout& layout, const StatusFormFonts& fonts,
                              std::span<const LabelLayout> table, wingui::Label* labels,
                              wingui::StatusGridControl& grid, int grid_id, DWORD label_style = SS_NOPREFIX);
