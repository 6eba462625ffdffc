#include "app/status_form_layout.h"

using namespace wingui;

namespace {

constexpr int kFontPoints = 9;
constexpr int kGridRowTwips = 220;
constexpr int kGridColumnTwips = 800;

}  // namespace

void StatusFormFonts::Make(const Layout& layout) {
  gothic = MakeFormFont(kGothic, kFontPoints, layout);
  pgothic = MakeFormFont(kPGothic, kFontPoints, layout);
}

void CreateStatusFormControls(HWND form, const Layout& layout, const StatusFormFonts& fonts,
                              std::span<const LabelLayout> table, Label* labels, StatusGridControl& grid,
                              int grid_id, DWORD label_style) {
  // Each label is one line. A static text that wraps breaks an entity
  // prefix such as "VP8/o" after its "/" once the blanks the status table
  // pads it with no longer fit, and the rest falls below the label.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const LabelLayout& l = table[i];
    labels[i].Create(form, l.id, layout.Pixels(l.box), fonts.Of(l.font), l.text ? l.text : "",
                     label_style | SS_LEFTNOWORDWRAP);
    if (l.text) labels[i].GrowToText();  // the designed width was taken from another font's metrics
  }
  GridGeometry geometry{layout.Y(kGridRowTwips), layout.X(kGridColumnTwips)};
  grid.Create(form, grid_id, layout.Pixels(kStatusGridBox), geometry, fonts.pgothic.get());
}
