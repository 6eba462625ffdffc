// One call of the entry point: the busy guard, the argument list (from the
// command line or from parameter files), the options, then the job.
#include <cstdlib>
#include <cstring>

#include "sortlib/command_line.h"
#include "sortlib/engine.h"
#include "sortlib/result_messages.h"
#include "sortlib/options.h"
#include "sortlib/sort_job.h"

namespace sortlib {

// The one job that every option and file name writes into; run_command resets it to its defaults
// before each call, so nothing carries over from an earlier call.
Job job;

namespace {

// Set for the whole of run_command; a call arriving while it is set returns 7000 without touching
// the job or the message target.
bool busy = false;
// One read buffer serves every parameter file, since they are opened and read one after another.
unsigned char parameter_buffer[4096];

bool is_option(const char* arg) { return arg[0] == '/' || arg[0] == '-'; }

void set_prefix_from_environment() {
  const char* tmp = std::getenv("TMP");
  if (tmp == nullptr) return;
  const size_t n = std::strlen(tmp);
  // A TMP value longer than kMaxPath is not cut; it only marks the prefix too long, and a /T
  // option applied later replaces either outcome.
  job.prefix_too_long = n > static_cast<size_t>(kMaxPath);
  if (!job.prefix_too_long) std::memcpy(job.prefix, tmp, n + 1);
}

// First pass: every "/@file" adds its parameters; when any was read, they
// are the whole argument list.
int read_parameter_files(char** args, int count, ArgList& list, bool& any) {
  for (int i = 0; i < count; ++i) {
    // Only "/@name" or "-@name" arguments count here; the name starts after those two characters.
    if (!is_option(args[i]) || args[i][1] != '@') continue;
    TextReader reader;
    if (!reader_open(reader, args[i] + 2, parameter_buffer, sizeof parameter_buffer)) return fail(1002);
    if (const int code = read_parameter_file(reader, list); code != 0) return code;
    if (reader.failed) return fail(1002);
    any = true;
  }
  return 0;
}

int main_routine(char** args, int count) {
  set_prefix_from_environment();
  // An empty command shows the banner and returns 1001 before any argument is checked.
  if (count == 0) {
    say(kMsgBanner);
    return 1001;
  }
  if (count > kMaxCommandArgs) return fail(1017, {kMaxCommandArgs});
  ArgList list;
  bool from_files = false;
  clear_parameter_store();
  if (const int code = read_parameter_files(args, count, list, from_files); code != 0) return code;
  // Once any parameter file was read, the other command-line arguments are dropped; any "/@" still
  // in the list is passed over by apply_option.
  if (from_files) {
    args = list.args;
    count = list.count;
  }
  for (int i = 0; i < count; ++i) {
    const int code = is_option(args[i]) ? apply_option(args[i]) : take_file_name(args[i]);
    if (code != 0) return code;
  }
  if (const int code = finish_command(); code != 0) return code;
  if (job.display == 0) say(kMsgBanner);
  progress(kMsgSortStarted);
  // /C stops after every check and the start message, before any file is opened for sorting.
  if (job.check_only) {
    say(kMsgParameterCheck);
    return 0;
  }
  if (const int code = run_job(); code != 0) return code;
  progress(kMsgSortFinished);
  return 0;
}

}  // namespace

int32_t run_command(char* command, char* message) {
  if (busy) {
    format_message(message, 7000);
    return 7000;
  }
  char* args[kMaxCommandArgs];
  const int count = split_command_line(command, args, kMaxCommandArgs);
  job = Job{};
  busy = true;
  // Messages go to the caller's buffer only while main_routine runs; the target is cleared
  // afterwards.
  set_message_target(message);
  const int32_t result = main_routine(args, count);
  set_message_target(nullptr);
  busy = false;
  return result;
}

}  // namespace sortlib
