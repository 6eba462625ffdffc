// Loads Hamlog50.dll and Thdll2Vb.dll by name, as the program does, and
// takes every call from them by its plain name.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "tests/substitute/call_table.h"
#include "core/names.h"

namespace {

// Builds the host call table by loading the two logbook DLLs by name and looking up each export by
// its plain name. A library or export that cannot be found throws runtime_error naming it.
// host_api binds once, into a function-local static, so the libraries stay loaded and every later
// call returns the same table.
HMODULE load(const char* name) {
  HMODULE module = LoadLibraryA(name);
  if (!module) throw std::runtime_error(std::string("cannot load ") + name);
  return module;
}

template <typename Fn>
void bind(HMODULE module, const char* name, Fn* fn) {
  *fn = reinterpret_cast<Fn>(GetProcAddress(module, name));
  if (!*fn) throw std::runtime_error(std::string("missing export ") + name);
}

host::HostApi bind_all() {
  HMODULE hamlog = load(names::kHamlog50Dll), thdll = load(names::kThdll2VbDll);
  host::HostApi api;
  bind(hamlog, "dbf_open", &api.dbf_open);
  bind(hamlog, "dbf_rcount", &api.dbf_rcount);
  bind(hamlog, "dbf_close", &api.dbf_close);
  bind(hamlog, "HamlogOpen", &api.HamlogOpen);
  bind(hamlog, "HamlogClose", &api.HamlogClose);
  bind(hamlog, "THW_read", &api.THW_read);
  bind(hamlog, "THW_append", &api.THW_append);
  bind(hamlog, "SetDbsShare", &api.SetDbsShare);
  bind(hamlog, "idx_open", &api.idx_open);
  bind(hamlog, "idx_search", &api.idx_search);
  bind(hamlog, "idx_next", &api.idx_next);
  bind(hamlog, "idx_close", &api.idx_close);
  bind(hamlog, "GetDxEntity", &api.GetDxEntity);
  bind(thdll, "ThwString", &api.ThwString);
  bind(thdll, "SetThBuffer", &api.SetThBuffer);
  return api;
}

}  // namespace

const host::HostApi& host_api() {
  // If binding throws, the static stays uninitialised, and the next call to host_api tries again.
  static const host::HostApi api = bind_all();
  return api;
}
