/*
 * Runs the DX editor's two country-file commands. The conversion gathers every failed copy into a
 * single message box, then reports done, failed or no copy through the optional status callback.
 * The help command opens the help file only when it is readable, and otherwise explains that it is
 * missing.
 */
#include "app/cty_commands.h"

#include <vector>

#include "core/message_box.h"
#include "core/messages.h"
#include "tables/cty_convert.h"
#include "tables/cty_paths.h"

void RunCtyConversion(const core::FileSystem& files, const std::string& app_dir,
                      const std::function<void(const std::string&)>& show_status) {
  std::string failures;
  const std::vector<tables::CtyCopyResult> copies = tables::ConvertCountryFiles(files, app_dir);
  for (const tables::CtyCopyResult& copy : copies) {
    if (copy.ok) continue;
    // The separator goes only between failures, so two failures read "a\r\nb" with no leading
    // break.
    failures += failures.empty() ? "" : "\r\n";
    failures += copy.no_exact_calls ? msg::CtyCopyWithoutExactCalls(copy.dat_file, copy.csv_file)
                                    : msg::CtyCopyNotConverted(copy.dat_file, copy.csv_file);
  }
  // A copy that could not be converted is said so; the status line never
  // claims a conversion that did not happen.
  if (!failures.empty()) core::ShowMessage(failures);
  // The status callback may be empty; any failure message box has already been shown by this
  // point.
  if (!show_status) return;
  // Finding no copy at all is reported apart from a failure, naming tables::kOldestCtyCopy and
  // kNewestCtyCopy.
  if (copies.empty()) show_status(msg::NoCtyCopy(tables::kOldestCtyCopy, tables::kNewestCtyCopy));
  else show_status(failures.empty() ? msg::kConversionDone : msg::kConversionFailed);
}

void ShowCtyHelp(const core::FileSystem& files, const std::string& app_dir,
                 const std::function<void(const std::string& path)>& show) {
  const std::string help = tables::CtyPaths(app_dir).HelpFile();
  if (!files.Readable(help)) {
    core::ShowMessage(msg::CtyHelpMissing(help));
    return;
  }
  show(help);
}
