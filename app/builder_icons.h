// The builder toolbar's images, drawn by the program itself: an open folder,
// a start arrow and a back arrow.
#pragma once
#include "app/wingui/toolbar.h"

enum BuilderImage : int { kOpenImage, kStartImage, kBackImage, kBuilderImageCount };

ImageList MakeBuilderIcons();
