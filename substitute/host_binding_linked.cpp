// Natively the substitute logbook's library provides the calls under their
// own names, linked in.
#include "core/host_binding.h"
#include "substitute/host_calls.h"

namespace host {

const HostApi& Library() {
  static const HostApi api = [] {
    HostApi linked;
#define HOST_LINK(library, name, params) linked.name = &::name;
    HOST_CALLS(HOST_LINK)
#undef HOST_LINK
    return linked;
  }();
  return api;
}

const HostApi* BindLibrary(const std::string&, std::string&) { return &Library(); }

void SetLogbookDatabase(const std::string&) {}

}  // namespace host
