#include "app/cty_commands.h"

#include <vector>

#include "app/disp_form.h"
#include "confirm/file_system.h"
#include "core/message_box.h"
#include "core/messages.h"
#include "tables/cty_convert.h"
#include "tables/cty_paths.h"

void RunCtyConversion(SessionState& state, const std::function<void(const std::string&)>& show_status) {
  std::string failures;
  for (const tables::CtyCopyResult& copy : tables::ConvertCountryFiles(state.app_dir))
    if (!copy.ok) failures += (failures.empty() ? "" : "\r\n") + msg::CtyListNotWritten(copy.csv_file);
  // A list that could not be made is said so; the status line never claims
  // a conversion that did not happen.
  if (!failures.empty()) core::ShowMessage(failures);
  if (show_status) show_status(failures.empty() ? msg::kConversionDone : msg::kConversionFailed);
}

void ShowCtyHelp(SessionState& state) {
  const std::string help = tables::CtyPaths(state.app_dir).HelpFile();
  if (!confirm::FileExists(help)) {
    core::ShowMessage(msg::CtyHelpMissing(help));
    return;
  }
  OpenDispWindow(state, help);
}
