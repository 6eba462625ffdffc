// The country file (cty.dat): entities with their primary prefix, and the
// prefixes and exact calls ("=CALL") that belong to each.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hamlog {

struct Entity {
  std::string name;
  std::string prefix;  // the primary prefix, as the file gives it (e.g. "JA", "*TA1")
};

struct CountryFile {
  std::vector<Entity> entities;                     // in file order
  std::unordered_map<std::string, int> exact_calls;  // call -> entity position
  std::unordered_map<std::string, int> prefixes;     // prefix -> entity position
};

CountryFile parse_country_file(std::string_view text);
bool load_country_file(const std::string& path, CountryFile* out);

// The entity of a call sign: an exact call first, then the longest prefix
// that starts the call. Null when none matches.
const Entity* find_entity(const CountryFile& cty, std::string_view call);

}  // namespace hamlog
