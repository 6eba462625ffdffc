#include "app/wingui/gdi.h"

#include "app/wingui/layout.h"

namespace wingui {

Font MakeFormFont(const char* face, int points, const Layout& layout, bool bold) {
  return Font(CreateFontA(layout.FontHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                          FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, face));
}

}  // namespace wingui
