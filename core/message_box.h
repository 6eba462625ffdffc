// The program's message boxes: a fixed text and an OK button, or a question
// answered Yes or No.
#pragma once
#include <string>

namespace core {

void ShowMessage(const std::string& text);
// True when the operator answers Yes.
bool AskYesNo(const std::string& text);

}  // namespace core
