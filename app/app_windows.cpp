#include "app/app_windows.h"

#include "confirm/build.h"
#include "confirm/program_context.h"

bool RunConfirmationBuild(SessionState& state, confirm::ProgramResources& program) {
  confirm::BuildContext context = confirm::ProgramContext(state, program);
  return confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}
