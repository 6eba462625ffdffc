/*
 * Draws the builder toolbar's three images into one bitmap strip and turns it into a masked image
 * list. The strip is first filled with the mask colour. Each image then goes into its own cell, at
 * its enum index times size, as polygons whose 16-unit design coordinates are scaled to the cell.
 * ImageList_AddMasked cuts the strip into kBuilderImageCount images and makes the mask-coloured
 * pixels transparent.
 */
#include "app/builder_icons.h"

#include <algorithm>

#include "app/wingui/gdi.h"

using namespace wingui;

namespace {

// The images are drawn on a 16-pixel design grid, scaled to the image size.
constexpr int kDesignSize = 16;
// No fill or outline below uses this colour, so only the untouched background becomes transparent.
constexpr COLORREF kMask = RGB(255, 0, 255);  // pixels of this colour stay transparent

struct Brush {
  explicit Brush(COLORREF colour) : handle(CreateSolidBrush(colour)) {}
  ~Brush() { DeleteObject(handle); }
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  HBRUSH handle;
};

struct Pen {
  Pen(COLORREF colour, int width) : handle(CreatePen(PS_SOLID, width, colour)) {}
  ~Pen() { DeleteObject(handle); }
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  HPEN handle;
};

// One image of `size` pixels at `left` in the strip.
struct Cell {
  int left, size;
  // MulDiv rounds to nearest: at size 24, design 3 gives 72/16 = 4.5, which becomes 5.
  int Scale(int design) const { return MulDiv(design, size, kDesignSize); }
};

// A filled polygon with an outline, its points on the design grid.
void Polygon(HDC dc, Cell at, const POINT* points, int count, COLORREF fill, COLORREF outline) {
  // There are eight slots, and the largest shape (the back arrow) has seven points, so count must
  // stay at most 8.
  POINT moved[8];
  for (int i = 0; i < count; ++i) moved[i] = POINT{at.left + at.Scale(points[i].x), at.Scale(points[i].y)};
  Brush brush(fill);
  // The outline is one pixel at size 16 and two at size 32, and never thinner than one pixel.
  Pen pen(outline, std::max(1, at.Scale(1)));
  // These are declared after brush and pen, so they are destroyed first and the selections end
  // before the pen and brush are deleted.
  SelectedObject with_brush(dc, brush.handle);
  SelectedObject with_pen(dc, pen.handle);
  ::Polygon(dc, moved, count);
}

void DrawOpen(HDC dc, Cell at) {
  constexpr POINT back[] = {{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 13}, {1, 13}};
  constexpr POINT flap[] = {{1, 13}, {4, 7}, {15, 7}, {12, 13}};
  Polygon(dc, at, back, 6, RGB(230, 180, 40), RGB(120, 80, 0));
  Polygon(dc, at, flap, 4, RGB(255, 220, 90), RGB(120, 80, 0));
}

void DrawStart(HDC dc, Cell at) {
  constexpr POINT arrow[] = {{3, 2}, {13, 8}, {3, 14}};
  Polygon(dc, at, arrow, 3, RGB(40, 170, 60), RGB(0, 90, 20));
}

void DrawBack(HDC dc, Cell at) {
  constexpr POINT arrow[] = {{1, 8}, {7, 2}, {7, 5}, {14, 5}, {14, 11}, {7, 11}, {7, 14}};
  Polygon(dc, at, arrow, 7, RGB(60, 110, 220), RGB(0, 40, 130));
}

}  // namespace

ImageList MakeBuilderIcons(int size) {
  ImageList images(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, kBuilderImageCount, 0));
  // If ImageList_Create fails, the empty list is returned and nothing is drawn.
  if (!images) return images;
  ScreenDc screen;
  MemoryDc dc(CreateCompatibleDC(screen.get()));
  Bitmap strip(CreateCompatibleBitmap(screen.get(), size * kBuilderImageCount, size));
  {
    // The enclosing braces end this selection before the strip is handed to ImageList_AddMasked.
    SelectedObject on_strip(dc.get(), strip.get());
    RECT all{0, 0, size * kBuilderImageCount, size};
    Brush mask(kMask);
    FillRect(dc.get(), &all, mask.handle);
    DrawOpen(dc.get(), Cell{kOpenImage * size, size});
    DrawStart(dc.get(), Cell{kStartImage * size, size});
    DrawBack(dc.get(), Cell{kBackImage * size, size});
  }
  ImageList_AddMasked(images.get(), strip.get(), kMask);
  return images;
}
