#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/host_binding.h"
#include "core/library_search.h"
#include "core/startup.h"
#include "core/message_box.h"
#include "core/names.h"
#include "core/messages.h"
#include "text/sjis.h"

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
    const DWORD flags = sjis::FindChar(place, '\\') != sjis::kNoPos ? LOAD_WITH_ALTERED_SEARCH_PATH : 0;
    if (HMODULE module = LoadLibraryExA(place.c_str(), nullptr, flags)) return module;
  }
  return nullptr;
}

}  // namespace

// Both libraries, freed together when the binding goes.
struct LibraryBinding::Loaded {
  HMODULE log = nullptr;
  HMODULE text = nullptr;
  Loaded(HMODULE log_module, HMODULE text_module) : log(log_module), text(text_module) {}
  ~Loaded() {
    if (log) FreeLibrary(log);
    if (text) FreeLibrary(text);
  }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
};

LibraryBinding::LibraryBinding(Report report)
    : LibraryBinding(names::kHamlog50Dll, names::kThdll2VbDll, std::move(report)) {}

LibraryBinding::LibraryBinding(std::string hamlog50, std::string thdll2vb, Report report)
    : hamlog50_(std::move(hamlog50)),
      thdll2vb_(std::move(thdll2vb)),
      report_(report ? std::move(report) : Report(&core::ShowMessage)),
      api_(Unbound()),
      work_(std::make_unique<WorkAreas>()) {}

LibraryBinding::~LibraryBinding() = default;

// Loads and binds both libraries into the table, or leaves it as it was and
// says why.
bool LibraryBinding::TryBind(std::string& why) {
  if (loaded_) return true;
  const std::string program = core::ProgramFolder();
  HMODULE log = LoadFirst(LibraryPlaces(program, database_, hamlog50_));  // Hamlog50 first, then Thdll2Vb
  HMODULE text = LoadFirst(LibraryPlaces(program, database_, thdll2vb_));
  auto both = std::make_unique<Loaded>(log, text);
  if (!both->log || !both->text) {
    why = msg::LibraryMissing(!both->log ? hamlog50_ : thdll2vb_);
    return false;
  }
  HostApi api = Unbound();
  const std::string missing = TakeCalls(both->log, both->text, api);
  if (!missing.empty()) {
    why = msg::LibraryCallsMissing(missing);
    return false;
  }
  api_ = api;
  loaded_ = std::move(both);
  return true;
}

const HostApi* LibraryBinding::Bind(const std::string& database_path, std::string& why) {
  SetDatabase(database_path);
  return TryBind(why) ? &api_ : nullptr;
}

void LibraryBinding::SetDatabase(const std::string& database_path) {
  if (!loaded_ && !database_path.empty()) database_ = database_path;
}

const HostApi& LibraryBinding::Library() {
  std::string why;
  if (!TryBind(why) && !reported_) {
    reported_ = true;
    report_(why);
  }
  return api_;
}

}  // namespace host
