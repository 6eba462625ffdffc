// The one window class of Tovaro's forms. Each form hands its own handler at
// creation; the class procedure passes every message to it, so one class name
// serves all forms while each keeps its own behaviour.
#pragma once
#include <windows.h>

using FormHandler = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A hidden top-level form of the given outer size (CW_USEDEFAULT place).
// A null handler leaves every message to DefWindowProcA.
HWND CreateForm(const char* caption, FormHandler handler, int width, int height, HMENU menu = nullptr);
