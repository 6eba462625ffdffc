#include <windows.h>

#include "core/message_box.h"

namespace core {

void ShowMessage(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), "Tovaro", MB_OK | MB_SETFOREGROUND);
}

}  // namespace core
