// The program's message boxes: a fixed text and an OK button.
#pragma once
#include <string>

namespace core {

void ShowMessage(const std::string& text);

}  // namespace core
