// The logbook libraries as the program reaches them: a binding that loads
// the two libraries when first needed, frees them with itself, and owns the
// one set of work areas their calls take. Its owner makes it once for the run
// and hands it to whoever talks to the logbook.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/host_api.h"
#include "core/logbook_session.h"

namespace host {

class LibraryBinding {
 public:
  using Report = std::function<void(const std::string& text)>;

  // The logbook's own libraries (Hamlog50.dll and Thdll2Vb.dll); nothing is
  // loaded yet. `report` hears, once, why Library() could not bind them (on
  // Windows a message box when left empty).
  explicit LibraryBinding(Report report = {});
  // The same under other names, for tests.
  LibraryBinding(std::string hamlog50, std::string thdll2vb, Report report);
  ~LibraryBinding();
  LibraryBinding(const LibraryBinding&) = delete;
  LibraryBinding& operator=(const LibraryBinding&) = delete;

  // The database whose folder the libraries are looked for in: the one in the
  // settings. Ignored once they are bound.
  void SetDatabase(const std::string& database_path);

  // The libraries bound for a build: on Windows they are looked for in
  // Tovaro's folder, then in the folder of `database_path` (the logbook's),
  // then on the system's search path (core/library_search.h). Once bound they
  // stay bound while the binding lives; an attempt that failed is made again
  // at the next call. nullptr, with the reason in `why`, when either library
  // cannot be loaded or lacks a call: nothing may be built then, since every
  // record would read as empty.
  const HostApi* Bind(const std::string& database_path, std::string& why);

  // The call table for the live link and the lookups, bound as Bind binds it
  // for the database last named. When the libraries cannot be loaded the
  // report hears so once and every call of the table does nothing and
  // returns 0; they are looked for again at the next use, and the same table
  // then holds the real calls.
  const HostApi& Library();

  // The one set of work areas kept while the binding lives.
  WorkAreas& Work() { return *work_; }

  // The program's session with the library: Library() over Work().
  LogbookSession Calls() { return SessionOver(&Library(), Work()); }

 private:
  struct Loaded;  // the libraries while they are loaded
  bool TryBind(std::string& why);

  std::string hamlog50_;
  std::string thdll2vb_;
  Report report_;
  std::string database_;
  HostApi api_;  // in place: Library()'s callers hold this table
  bool reported_ = false;
  std::unique_ptr<Loaded> loaded_;
  std::unique_ptr<WorkAreas> work_;
};

// A text the library wrote into a buffer: up to its first NUL, trimmed of
// blanks when asked.
std::string TextOf(const char* buffer, bool trim);

}  // namespace host
