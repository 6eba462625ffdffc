// What differs between Windows and elsewhere: keeping the caller's windows
// alive during a long sort, how condition texts compare, and the files.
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
// Whether anything lies under `name`: a file, a folder, a link (also one
// that leads nowhere).
bool name_in_use(const char* name);
// What a name leads to, and whether the name itself is a link (a symbolic
// link, or on Windows any reparse point). A link that leads nowhere leads to
// nothing.
struct OnDisk {
  enum Kind { kNothing, kFile, kFolder, kDevice };
  Kind leads_to = kNothing;
  bool link = false;
};
OnDisk look_at(const char* name);
// Pushes what was written to the stream down to the disk.
bool flush_to_disk(std::FILE* f);
// Moves `from` over `to` in one step.
bool replace_file(const char* from, const char* to);
// Removes a file or a link; never a folder.
bool remove_file(const char* name);
// Whether the file may not be written (no write permission, or the
// read-only attribute).
bool is_read_only(const char* name);
// Gives `to` the permissions of `from` (on Windows its attributes).
bool copy_permissions(const char* from, const char* to);

// Calls found(name, context) for every entry of the folder that `pattern`
// names (its part up to the last separator; the current folder without one)
// whose name begins with the rest of `pattern`, letters in either case. May
// name entries that do not match; never leaves one out that does.
void list_names_starting(const char* pattern, void (*found)(const char* name, void* context), void* context);

}  // namespace sortlib
