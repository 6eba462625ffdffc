#include "app/cty_commands.h"

// The conversion and the viewer follow; until then the commands do nothing.
void RunCtyConversion(SessionState&, const std::function<void(const std::string&)>&) {}

void ShowCtyHelp(SessionState&) {}
