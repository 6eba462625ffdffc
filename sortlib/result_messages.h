// Every text the engine writes into the caller's message buffer, by id. Result
// codes are their own ids; texts without a code (progress, counts) have ids
// of their own from 9000 on.
#pragma once
#include <initializer_list>

namespace sortlib {

enum MessageId : int {
  kMsgBanner = 9000,
  kMsgSortStarted,
  kMsgSortFinished,
  kMsgParameterCheck,
  kMsgMergeStarted,
  kMsgOutputCount,
  kMsgReadCount,
  kMsgExtractCount,
  kMsgWorkFileNotDeleted,
};

// One argument of a message: a number or a text.
struct MessageArg {
  MessageArg(long long n) : number(n) {}
  MessageArg(const char* s) : text(s) {}
  long long number = 0;
  const char* text = nullptr;
};

// Where messages go: the buffer of the call whose job runs.
void set_message_target(char* buffer);

// Formats message `id` with its arguments into `buffer` (kRankelMessageSize
// bytes), never past its end and never ending in half a double-byte
// character.
void format_message(char* buffer, int id, std::initializer_list<MessageArg> args = {});

// Formats into the current message target.
void say(int id, std::initializer_list<MessageArg> args = {});

// say() for a failure; returns the code so callers can `return fail(code)`.
int fail(int code, std::initializer_list<MessageArg> args = {});

// Progress texts appear only at display levels 0 and 1.
void progress(int id, std::initializer_list<MessageArg> args = {});

// The text of a message id, or nullptr when there is none.
const char* message_text(int id);

}  // namespace sortlib
