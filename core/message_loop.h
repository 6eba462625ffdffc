// The program's message loop: it runs until the last visible window of the
// program has closed or a quit message arrives; a window left hidden (such as
// a hidden call-sign window) does not keep the program alive.
#pragma once

namespace core {

int RunMessageLoop();

}  // namespace core
