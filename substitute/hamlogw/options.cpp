/*
 * Turns the command line into an Options value. Each argument after the program name is matched
 * whole against the known switches, and a later switch of the same kind overrides an earlier one.
 * The first argument not starting with "--" becomes the log path, and any later one is ignored.
 */
#include "substitute/hamlogw/options.h"

#include <string_view>

namespace hamlogw {

Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Matching is exact, so "--reply-from=Zero" or "--fake-count=1" passes every test and is
    // dropped.
    if (arg == "--reply-from=zero") options.reply_from = ReplyFrom::kZero;
    else if (arg == "--reply-from=other") options.reply_from = ReplyFrom::kOther;
    else if (arg == "--reply-from=window") options.reply_from = ReplyFrom::kWindow;
    else if (arg == "--reply-from=requester") options.reply_from = ReplyFrom::kRequester;
    else if (arg == "--fake-count") options.fake_count = true;
    else if (arg == "--clear-late") options.clear_late = true;
    else if (arg == "--box-before-clear") options.box_before_clear = true;
    else if (arg == "--long-line0") options.long_line0 = true;
    else if (arg == "--count-crlf") options.count_crlf = true;
    else if (arg.rfind("--", 0) != 0 && options.log_path.empty()) options.log_path = arg;
  }
  return options;
}

}  // namespace hamlogw
