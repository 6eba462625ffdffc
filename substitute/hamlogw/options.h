// The substitute logbook's test-only switches: ways a logbook may answer and
// store that stay within the window protocol, so the programs that follow it
// can be tried against each. None is on by default.
//
//   --reply-from=window|zero|other|requester
//                                   the reply's wParam: the logbook window
//                                   (default), 0, another window of this
//                                   process, or the request's own wParam
//                                   echoed back
//   --clear-late                    the form clears about three polls after
//                                   the store (the count rises first)
//   --box-before-clear              a message box between the store and the
//                                   form's clearing
//   --long-line0                    line 0 of the entry reply is 70,000 bytes
//   --count-crlf                    the count reply ends in CR LF
//   --fake-count                    after the first count reply that follows
//                                   each store, a second one of 2147483647
//                                   with wParam 0, as another program might
//                                   send while the request waits
#pragma once
#include <string>

namespace hamlogw {

enum class ReplyFrom { kWindow, kZero, kOther, kRequester };

struct Options {
  std::string log_path;  // the first argument that is no switch; empty for the default
  ReplyFrom reply_from = ReplyFrom::kWindow;
  bool clear_late = false;
  bool box_before_clear = false;
  bool long_line0 = false;
  bool count_crlf = false;
  bool fake_count = false;
};

inline constexpr const char* kFakeCount = "Count=2147483647";

// Reads the arguments after the program name; an unknown switch is ignored.
Options parse_options(int argc, char** argv);

inline constexpr unsigned kClearLateMs = 1500;
inline constexpr std::size_t kLongLine0Bytes = 70000;

}  // namespace hamlogw
