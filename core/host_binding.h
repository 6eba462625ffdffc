// The logbook libraries as the program reaches them: the call table, bound at
// its first use, and the one set of work areas kept for the whole run.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/host_api.h"
#include "core/logbook_session.h"

namespace host {

// The libraries bound for a build: on Windows Hamlog50.dll and Thdll2Vb.dll
// are looked for in Tovaro's folder, then in the folder of `database_path`
// (the logbook's), then on the system's search path (core/library_search.h).
// Once bound they stay bound for the run; an attempt that failed is made
// again at the next call. nullptr, with the reason in `why`, when either
// library cannot be loaded or lacks a call: nothing may be built then, since
// every record would read as empty.
const HostApi* BindLibrary(const std::string& database_path, std::string& why);

// The database whose folder Library() searches: the one in the settings.
void SetLogbookDatabase(const std::string& database_path);

// The call table for the live link and the lookups, bound as BindLibrary
// binds it for the database last named. When the libraries cannot be loaded a
// message box says so once and every call of the table does nothing and
// returns 0; they are looked for again at the next use, and the same table
// then holds the real calls.
const HostApi& Library();

// The one set of work areas kept for the whole run.
WorkAreas& Work();

// The program's session: Library() over Work().
inline LogbookSession ProgramSession() { return SessionOver(&Library(), Work()); }

// A text the library wrote into a buffer: up to its first NUL, trimmed of
// blanks when asked.
std::string TextOf(const char* buffer, bool trim);

#if defined(_WIN32)
// Binds the two libraries under the given names; `report` hears of a missing
// one (and of a missing call in it). Used by Library() and by tests.
HostApi BindLibraries(const char* hamlog50, const char* thdll2vb,
                      const std::function<void(const std::string&)>& report);
#endif

}  // namespace host
