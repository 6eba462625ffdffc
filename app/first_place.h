// The first place of each form that has no stored position yet: the builder
// in the middle of the screen, the call-sign window under the main window,
// the table editors beside it, the main window clear of the logbook's
// window. Applied before the stored position is restored, which then wins
// wherever there is one.
#pragma once
#include <windows.h>

enum class FirstPlace { kCentred, kBelowMain, kBesideMain };

// Moves `window` clear of another program's window `other` (right of it,
// else left, else under or over it: core::ClearOf) on the work area of the
// monitor `other` is on. False, and nothing moved, while `other` is not
// shown.
bool PlaceClearOf(HWND window, HWND other);

// Moves the hidden form `window`; without a visible main window `main` a
// place relative to it falls back to the middle of the screen.
void PlaceFirst(HWND window, FirstPlace place, HWND main = nullptr);
