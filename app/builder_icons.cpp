#include "app/builder_icons.h"

#include "app/wingui/gdi.h"

namespace {

constexpr int kSize = 16;
constexpr COLORREF kMask = RGB(255, 0, 255);  // pixels of this colour stay transparent

struct Brush {
  explicit Brush(COLORREF colour) : handle(CreateSolidBrush(colour)) {}
  ~Brush() { DeleteObject(handle); }
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  HBRUSH handle;
};

struct Pen {
  explicit Pen(COLORREF colour) : handle(CreatePen(PS_SOLID, 1, colour)) {}
  ~Pen() { DeleteObject(handle); }
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  HPEN handle;
};

// A filled polygon with an outline, its points relative to the image at `left`.
void Polygon(HDC dc, int left, const POINT* points, int count, COLORREF fill, COLORREF outline) {
  POINT moved[8];
  for (int i = 0; i < count; ++i) moved[i] = POINT{points[i].x + left, points[i].y};
  Brush brush(fill);
  Pen pen(outline);
  SelectedObject with_brush(dc, brush.handle);
  SelectedObject with_pen(dc, pen.handle);
  ::Polygon(dc, moved, count);
}

void DrawOpen(HDC dc, int left) {
  constexpr POINT back[] = {{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 13}, {1, 13}};
  constexpr POINT flap[] = {{1, 13}, {4, 7}, {15, 7}, {12, 13}};
  Polygon(dc, left, back, 6, RGB(230, 180, 40), RGB(120, 80, 0));
  Polygon(dc, left, flap, 4, RGB(255, 220, 90), RGB(120, 80, 0));
}

void DrawStart(HDC dc, int left) {
  constexpr POINT arrow[] = {{3, 2}, {13, 8}, {3, 14}};
  Polygon(dc, left, arrow, 3, RGB(40, 170, 60), RGB(0, 90, 20));
}

void DrawBack(HDC dc, int left) {
  constexpr POINT arrow[] = {{1, 8}, {7, 2}, {7, 5}, {14, 5}, {14, 11}, {7, 11}, {7, 14}};
  Polygon(dc, left, arrow, 7, RGB(60, 110, 220), RGB(0, 40, 130));
}

}  // namespace

ImageList MakeBuilderIcons() {
  ImageList images(ImageList_Create(kSize, kSize, ILC_COLOR24 | ILC_MASK, kBuilderImageCount, 0));
  if (!images) return images;
  ScreenDc screen;
  MemoryDc dc(CreateCompatibleDC(screen.get()));
  Bitmap strip(CreateCompatibleBitmap(screen.get(), kSize * kBuilderImageCount, kSize));
  {
    SelectedObject on_strip(dc.get(), strip.get());
    RECT all{0, 0, kSize * kBuilderImageCount, kSize};
    Brush mask(kMask);
    FillRect(dc.get(), &all, mask.handle);
    DrawOpen(dc.get(), kOpenImage * kSize);
    DrawStart(dc.get(), kStartImage * kSize);
    DrawBack(dc.get(), kBackImage * kSize);
  }
  ImageList_AddMasked(images.get(), strip.get(), kMask);
  return images;
}
