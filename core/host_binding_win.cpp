#include <windows.h>

#include "core/host_binding.h"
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
  const HMODULE Hamlog50 = log, Thdll2Vb = text;
  std::string missing;
#define HOST_BIND(library, name, params) \
  if (!Take(library, #name, api.name)) missing += " " #name;
  HOST_CALLS(HOST_BIND)
#undef HOST_BIND
  if (!missing.empty()) report(msg::LibraryCallsMissing(missing));
  return api;
}

const HostApi& Library() {
  static const HostApi api = BindLibraries(names::kHamlog50Dll, names::kThdll2VbDll, [](const std::string& text) {
    core::ShowMessage(text);
  });
  return api;
}

}  // namespace host
