#include "core/instance_lock.h"

#include <cstdint>
#include <cstdio>

#include "text/path.h"
#include "text/sjis.h"

namespace core {

std::string InstanceLockName(const std::string& full_folder_path) {
  std::string folder = sjis::ToUpperAscii(sjis::WithTrailingBackslash(full_folder_path));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char byte : folder) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "Tovaro.%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace core
