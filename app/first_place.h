// The first place of each form that has no stored position yet: the builder
// in the middle of the screen, the call-sign window under the main window,
// the table editors beside it. Applied before the stored position is
// restored, which then wins wherever there is one.
#pragma once
#include <windows.h>

enum class FirstPlace { kCentred, kBelowMain, kBesideMain };

// Moves the hidden form `window`; without a visible main window `main` a
// place relative to it falls back to the middle of the screen.
void PlaceFirst(HWND window, FirstPlace place, HWND main = nullptr);
