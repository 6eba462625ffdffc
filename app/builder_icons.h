// The builder toolbar's images, drawn by the program itself: an open folder,
// a start arrow and a back arrow.
#pragma once
#include "app/wingui/toolbar.h"

enum BuilderImage : int { kOpenImage, kStartImage, kBackImage, kBuilderImageCount };

// Images of `size` pixels square: 16 at 96 DPI, more on a screen of more
// dots per inch, so the icons keep their size beside the text.
wingui::ImageList MakeBuilderIcons(int size);
