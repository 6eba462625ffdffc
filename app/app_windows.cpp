#include "app/app_windows.h"

#include <windows.h>

#include "app/window.h"
#include "confirm/build.h"
#include "confirm/program_context.h"

namespace {

constexpr const char* kBuilderCaption = "DX_cfm";
constexpr const char* kProgressCaption = " DX_qsos.csv 作成中　． ． ．";

// A plain form with a caption, standing in for a form not built yet.
class PlaceholderForm : public Window {};

PlaceholderForm& ProgressWindow() {
  static PlaceholderForm form;
  return form;
}

PlaceholderForm& BuilderWindow() {
  static PlaceholderForm form;
  return form;
}

}  // namespace

void OpenProgressWindow() {
  PlaceholderForm& form = ProgressWindow();
  if (form.handle() || form.CreateForm(kProgressCaption, SIZE{400, 80})) form.Show(SW_SHOWNORMAL);
}

void CloseProgressWindow() { ProgressWindow().Destroy(); }

void RunConfirmationBuild(SessionState& state) {
  confirm::BuildContext context = confirm::ProgramContext(state);
  confirm::BuildConfirmationLists(context);  // a failure has told the user itself
}

void OpenBuilderWindow(SessionState& state) {
  // The builder stores its position on Back, not when it closes.
  PlaceholderForm& form = BuilderWindow();
  if (form.handle() || !form.CreateForm(kBuilderCaption, SIZE{520, 420})) return;
  form.Show(form.RestorePosition(state, "Position_DX_cfm"));
}
