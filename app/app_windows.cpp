#include "app/app_windows.h"

#include "confirm/build.h"
#include "confirm/program_context.h"

void RunConfirmationBuild(SessionState& state) {
  confirm::BuildContext context = confirm::ProgramContext(state);
  confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}
