// What differs between Windows and elsewhere: keeping the caller's windows
// alive during a long sort, and how condition texts compare.
#pragma once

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

}  // namespace sortlib
