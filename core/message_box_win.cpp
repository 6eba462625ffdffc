/*
 * Shows both boxes without an owner, titled Tovaro and brought to the foreground; any answer but
 * Yes counts as No.
 */
#include <windows.h>

#include "core/message_box.h"

namespace core {

void ShowMessage(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), "Tovaro", MB_OK | MB_SETFOREGROUND);
}

bool AskYesNo(const std::string& text) {
  return MessageBoxA(nullptr, text.c_str(), "Tovaro", MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}

}  // namespace core
