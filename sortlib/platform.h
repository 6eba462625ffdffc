// What differs between Windows and elsewhere: keeping the caller's windows
// alive during a long sort, and how condition texts compare.
#pragma once
#include <cstdio>

namespace sortlib {

// Called once per record written to a work file or by a merge step (when
// message pumping is on): dispatches at most one pending window message of
// the calling thread. Does nothing where there are no windows, and there it
// is inline so that the per-line loops pay nothing for it.
#if defined(_WIN32)
void pump_one_message();
#else
inline void pump_one_message() {}
#endif

// Whether a condition's text equals the bytes taken from a line; both are
// zero-terminated. Windows compares with the locale-aware lstrcmpA.
bool condition_text_equal(const char* taken, const char* text);

// Whether both names lead to one existing file (through links, other
// spellings and letter case alike).
bool same_file(const char* a, const char* b);
// Creates `name` for writing only where nothing is (never through a link);
// nullptr when it cannot.
std::FILE* open_new_file(const char* name);
// Pushes what was written to the stream down to the disk.
bool flush_to_disk(std::FILE* f);
// Moves `from` over `to` in one step.
bool replace_file(const char* from, const char* to);

}  // namespace sortlib
