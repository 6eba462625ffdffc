/*
 * Finds the entity prefix of a call sign from a country file that is parsed once and cached by
 * path. country_file_path gives the explicit path when one is set, else a platform default;
 * country_file parses again only when that path differs from the cached one or nothing is cached
 * yet.
 */
#include "substitute/entity_lookup.h"

#include <cstdlib>
#include <memory>

#include "substitute/country_file.h"
#include "text/path.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace hamlog {

namespace {

// Empty means unset, so setting "" returns to the default path.
std::string g_explicit_path;

// The parsed file, kept while its path stays the same.
struct Cache {
  std::string path;
  std::unique_ptr<CountryFile> file;
};
Cache g_cache;

std::string default_path() {
#if defined(_WIN32)
  HMODULE module = nullptr;
  char name[MAX_PATH] = {};
  // FROM_ADDRESS with the address of this function finds the module holding this code rather than
  // the host program; UNCHANGED_REFCOUNT leaves no reference to release.
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&default_path), &module) &&
      GetModuleFileNameA(module, name, MAX_PATH) > 0)
    return sjis::FolderWithSeparator(name) + "cty.dat";
  // A relative name, looked up in the current directory.
  return "cty.dat";
#else
  const char* env = std::getenv("HAMLOG_CTY_DAT");
  return env && *env ? env : "/usr/share/hamradio-files/cty.dat";
#endif
}

const CountryFile* country_file() {
  std::string path = country_file_path();
  // The cache key is the path only; a changed file under the same path is not read again.
  if (g_cache.file && g_cache.path == path) return g_cache.file.get();
  auto file = std::make_unique<CountryFile>();
  // A failed load leaves the old cache as it was but still returns null.
  if (!load_country_file(path, file.get())) return nullptr;  // tried again next time
  g_cache = {path, std::move(file)};
  return g_cache.file.get();
}

}  // namespace

void set_country_file_path(const std::string& path) { g_explicit_path = path; }

std::string country_file_path() { return g_explicit_path.empty() ? default_path() : g_explicit_path; }

std::string entity_prefix_of(std::string_view call) {
  const CountryFile* cty = country_file();
  const Entity* entity = cty ? find_entity(*cty, call) : nullptr;
  // Both a missing file and an unmatched call give "".
  return entity ? entity->prefix : std::string();
}

}  // namespace hamlog
