#include <windows.h>

#include <string>
#include <vector>

#include "core/host_binding.h"
#include "core/library_search.h"
#include "core/startup.h"
#include "core/message_box.h"
#include "core/names.h"
#include "core/messages.h"

namespace host {
namespace {

// Stand-ins for the calls of a library that could not be loaded: each does
// nothing and returns 0; the two that write a text leave it empty.
template <typename... Args>
int32_t HOST_CALL Nothing(Args...) {
  return 0;
}
int32_t HOST_CALL NoEntity(const char*, char* destination) {
  destination[0] = '\0';
  return 0;
}
int32_t HOST_CALL NoString(char* destination, void*, int16_t) {
  destination[0] = '\0';
  return 0;
}

template <typename... Args>
void StandIn(int32_t(HOST_CALL*& slot)(Args...)) {
  slot = &Nothing<Args...>;
}

HostApi Unbound() {
  HostApi api;
#define HOST_STAND_IN(library, name, params) StandIn(api.name);
  HOST_CALLS(HOST_STAND_IN)
#undef HOST_STAND_IN
  api.GetDxEntity = &NoEntity;
  api.ThwString = &NoString;
  return api;
}

// Takes one call from the library, or keeps the stand-in when it is missing.
template <typename Fn>
bool Take(HMODULE library, const char* name, Fn& slot) {
  FARPROC found = library ? GetProcAddress(library, name) : nullptr;
  if (found) slot = reinterpret_cast<Fn>(found);
  return found != nullptr;
}

// Every call taken from the two loaded libraries; the names of those missing.
std::string TakeCalls(HMODULE Hamlog50, HMODULE Thdll2Vb, HostApi& api) {
  std::string missing;
#define HOST_BIND(library, name, params) \
  if (!Take(library, #name, api.name)) missing += " " #name;
  HOST_CALLS(HOST_BIND)
#undef HOST_BIND
  return missing;
}

// The first of the places that loads. A full path is loaded with the
// library's own folder searched for what it needs in turn.
HMODULE LoadFirst(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    const DWORD flags = place.find('\\') != std::string::npos ? LOAD_WITH_ALTERED_SEARCH_PATH : 0;
    if (HMODULE module = LoadLibraryExA(place.c_str(), nullptr, flags)) return module;
  }
  return nullptr;
}

struct Binding {
  HostApi api = Unbound();
  bool bound = false;
  bool reported = false;
  std::string database;
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

// Loads and binds both libraries into the binding's table, or leaves it as it
// was and says why.
bool Bind(Binding& binding, std::string& why) {
  if (binding.bound) return true;
  const std::string program = core::ProgramFolder();
  HMODULE log = LoadFirst(LibraryPlaces(program, binding.database, names::kHamlog50Dll));
  HMODULE text = LoadFirst(LibraryPlaces(program, binding.database, names::kThdll2VbDll));
  if (!log || !text) {
    why = msg::LibraryMissing(!log ? names::kHamlog50Dll : names::kThdll2VbDll);
    if (log) FreeLibrary(log);
    if (text) FreeLibrary(text);
    return false;
  }
  HostApi api = Unbound();
  const std::string missing = TakeCalls(log, text, api);
  if (!missing.empty()) {
    why = msg::LibraryCallsMissing(missing);
    FreeLibrary(log);
    FreeLibrary(text);
    return false;
  }
  binding.api = api;  // in place: Library()'s callers hold this table
  binding.bound = true;
  return true;
}

}  // namespace

HostApi BindLibraries(const char* hamlog50, const char* thdll2vb,
                      const std::function<void(const std::string&)>& report) {
  HostApi api = Unbound();
  HMODULE log = LoadLibraryA(hamlog50);
  HMODULE text = LoadLibraryA(thdll2vb);
  if (!log || !text) {
    report(msg::LibraryMissing(!log ? hamlog50 : thdll2vb));
    return api;
  }
  const std::string missing = TakeCalls(log, text, api);
  if (!missing.empty()) report(msg::LibraryCallsMissing(missing));
  return api;
}

const HostApi* BindLibrary(const std::string& database_path, std::string& why) {
  Binding& binding = TheBinding();
  if (!binding.bound && !database_path.empty()) binding.database = database_path;
  return Bind(binding, why) ? &binding.api : nullptr;
}

void SetLogbookDatabase(const std::string& database_path) {
  if (!database_path.empty()) TheBinding().database = database_path;
}

const HostApi& Library() {
  Binding& binding = TheBinding();
  std::string why;
  if (!Bind(binding, why) && !binding.reported) {
    binding.reported = true;
    core::ShowMessage(why);
  }
  return binding.api;
}

}  // namespace host
