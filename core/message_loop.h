// The program's message loop: it runs until the last visible window of the
// program has closed or a quit message arrives; a window left hidden (such as
// a hidden call-sign window) does not keep the program alive.
#pragma once

namespace core {

int RunMessageLoop();

// Wakes the loop so it looks again whether a visible window is left. A window
// closed or hidden by a message sent to it (another program's WM_CLOSE)
// leaves nothing in the queue that would wake the loop otherwise.
void WakeMessageLoop();

}  // namespace core
