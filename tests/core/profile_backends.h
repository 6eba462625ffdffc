// The INI backends a test runs against: the portable one everywhere, and on
// Windows also the system's private-profile functions, so one table of cases
// shows that both behave alike.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "core/profile.h"

namespace test {

struct Backend {
  std::string name;
  const core::ProfileApi* api;
};

inline std::vector<Backend> ProfileBackends() {
  std::vector<Backend> backends{{"portable", &core::PortableProfile()}};
#if defined(_WIN32)
  backends.push_back({"system", &core::SystemProfile()});
#endif
  return backends;
}

inline std::string BackendName(const Backend& backend) { return backend.name; }

// A failing case names its backend instead of printing its bytes.
inline void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

}  // namespace test
