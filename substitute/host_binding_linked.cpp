// Natively the substitute logbook's library provides the calls under their
// own names, linked in: the binding is bound from the start and never fails.
#include <memory>
#include <utility>

#include "core/host_binding.h"
#include "substitute/host_calls.h"

namespace host {
namespace {

HostApi Linked() {
  HostApi linked;
#define HOST_LINK(library, name, params) linked.name = &::name;
  HOST_CALLS(HOST_LINK)
#undef HOST_LINK
  return linked;
}

}  // namespace

struct LibraryBinding::Loaded {};

LibraryBinding::LibraryBinding(Report report) : LibraryBinding({}, {}, std::move(report)) {}

LibraryBinding::LibraryBinding(std::string hamlog50, std::string thdll2vb, Report report)
    : hamlog50_(std::move(hamlog50)),
      thdll2vb_(std::move(thdll2vb)),
      report_(std::move(report)),
      api_(Linked()),
      loaded_(std::make_unique<Loaded>()),
      work_(std::make_unique<WorkAreas>()) {}

LibraryBinding::~LibraryBinding() = default;

bool LibraryBinding::TryBind(std::string&) { return true; }

const HostApi* LibraryBinding::Bind(const std::string&, std::string&) { return &api_; }

void LibraryBinding::SetDatabase(const std::string&) {}

const HostApi& LibraryBinding::Library() { return api_; }

}  // namespace host
