/*
 * Parses a country file into entities with their names and prefixes, plus maps from exact calls
 * and from prefixes to entity indexes, and resolves a call to its entity. The parser alternates
 * between two states. It waits for a header line, then collects comma-separated aliases until a
 * semicolon, then waits for the next header.
 */
#include "substitute/country_file.h"

#include <fstream>
#include <sstream>

#include "text/sjis.h"

namespace hamlog {

namespace {

// An alias without its overrides: (CQ zone) [ITU zone] <lat/lon> {continent} ~time offset~.
std::string strip_overrides(std::string_view alias) {
  std::string out;
  char closing = 0;
  // Text inside any override bracket is skipped up to its closing mark, and whitespace is dropped
  // everywhere, so "=K1ABC(5)[8]" becomes "=K1ABC".
  for (char c : alias) {
    if (closing) {
      if (c == closing) closing = 0;
      continue;
    }
    switch (c) {
      case '(': closing = ')'; break;
      case '[': closing = ']'; break;
      case '<': closing = '>'; break;
      case '{': closing = '}'; break;
      case '~': closing = '~'; break;
      case ' ': case '\t': case '\r': case '\n': break;
      default: out += c;
    }
  }
  return out;
}

std::string upper(std::string_view s) {
  std::string out(s);
  // Only ASCII a-z change; every other byte, multi-byte text included, passes through.
  for (char& c : out) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return out;
}

void add_alias(CountryFile& cty, std::string_view raw, int entity) {
  std::string alias = strip_overrides(raw);
  if (alias.empty()) return;
  // A leading '=' marks a whole call sign, which is stored without the '='.
  if (alias[0] == '=')
    cty.exact_calls.emplace(upper(std::string_view(alias).substr(1)), entity);
  else
    cty.prefixes.emplace(upper(alias), entity);
}

// "Name: CQ: ITU: Cont: Lat: Lon: TZ: Prefix:" -> name and prefix.
bool parse_header(std::string_view line, Entity* entity) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t colon; (colon = line.find(':', start)) != std::string_view::npos; start = colon + 1)
    parts.push_back(line.substr(start, colon - start));
  // Fewer than eight colon-terminated fields means the line is not a header. A header with an
  // empty prefix is rejected too.
  if (parts.size() < 8) return false;
  entity->name = std::string(sjis::TrimBlanksAndTabs(parts[0]));
  entity->prefix = std::string(sjis::TrimBlanksAndTabs(parts[7]));
  return !entity->prefix.empty();
}

}  // namespace

CountryFile parse_country_file(std::string_view text) {
  CountryFile cty;
  bool in_aliases = false;
  // pending survives line ends, so an alias split over two lines is joined into one.
  std::string pending;  // alias text up to the next ',' or ';'
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!in_aliases) {
      Entity entity;
      if (parse_header(line, &entity)) {
        cty.entities.push_back(entity);
        in_aliases = true;
        pending.clear();
      }
      continue;
    }
    // Aliases go to the entity whose header was parsed last.
    int current = static_cast<int>(cty.entities.size()) - 1;
    for (char c : line) {
      if (c == ',' || c == ';') {
        add_alias(cty, pending, current);
        pending.clear();
        if (c == ';') in_aliases = false;
      } else {
        pending += c;
      }
    }
  }
  return cty;
}

bool load_country_file(const std::string& path, CountryFile* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  *out = parse_country_file(text.str());
  return !out->entities.empty();
}

const Entity* find_entity(const CountryFile& cty, std::string_view call) {
  std::string key = upper(sjis::TrimBlanksAndTabs(call.substr(0, call.find('\0'))));
  if (key.empty()) return nullptr;
  if (auto it = cty.exact_calls.find(key); it != cty.exact_calls.end()) return &cty.entities[it->second];
  // Longest prefix first: JA1ABC tries JA1ABC, then JA1AB, and so on down to J, and the first
  // match wins.
  for (std::size_t length = key.size(); length > 0; --length)
    if (auto it = cty.prefixes.find(key.substr(0, length)); it != cty.prefixes.end()) return &cty.entities[it->second];
  return nullptr;
}

}  // namespace hamlog
