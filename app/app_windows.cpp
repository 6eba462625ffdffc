#include "app/app_windows.h"

#include "confirm/build.h"
#include "confirm/program_context.h"

bool RunConfirmationBuild(SessionState& state) {
  confirm::BuildContext context = confirm::ProgramContext(state);
  return confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}
