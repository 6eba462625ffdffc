/*
 * Gives each country-file entity a DX code by prefix from the DX master, and collects domestic
 * area codes from the first column of the JA master. Each master that is missing or yields nothing
 * is replaced by its own part of the provisional scheme, so one master can be used alongside the
 * other's fallback. Japan's DX code is kJapanCode in every case.
 */
#include "tools/logtool/entity_codes.h"

#include <cstdio>
#include <fstream>

#include "text/sjis.h"

namespace logtool {

namespace {

std::string trimmed(std::string_view s) { return std::string(sjis::TrimBlanksAndTabs(s)); }

std::string without_star(std::string s) { return !s.empty() && s[0] == '*' ? s.substr(1) : s; }

// found is false for an empty path or a file that will not open; a trailing CR is dropped so CR LF
// files read like LF ones.
std::vector<std::string> read_lines(const std::string& path, bool* found) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  *found = !path.empty() && in.good();
  for (std::string line; *found && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string column(const std::string& line, std::size_t first, std::size_t width) {
  // first is 1-based; a line that ends before the column gives an empty string.
  return first - 1 < line.size() ? trimmed(std::string_view(line).substr(first - 1, width)) : std::string();
}

bool dx_codes_from_master(const hamlog::CountryFile& cty, const std::string& path, EntityCodes* codes) {
  bool found = false;
  std::vector<std::string> lines = read_lines(path, &found);
  if (!found) return false;
  std::unordered_map<std::string, std::string> by_prefix;
  // Starts at 2 to skip the two header lines; each code goes under its prefix both with and
  // without a leading star, and emplace keeps the first code when a prefix repeats.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::string code = column(lines[i], 2, 6), prefix = column(lines[i], 8, 7);
    if (!code.empty() && !prefix.empty()) by_prefix.emplace(prefix, code), by_prefix.emplace(without_star(prefix), code);
  }
  for (std::size_t e = 0; e < cty.entities.size(); ++e) {
    const std::string& prefix = cty.entities[e].prefix;
    auto it = by_prefix.find(prefix);
    if (it == by_prefix.end()) it = by_prefix.find(without_star(prefix));
    // Entities the master does not list get "", and load_stations then leaves their calls out of
    // the DX pool.
    codes->dx_code[e] = it != by_prefix.end() ? it->second : std::string();
  }
  return true;
}

bool ja_codes_from_master(const std::string& path, EntityCodes* codes) {
  bool found = false;
  std::vector<std::string> lines = read_lines(path, &found);
  if (!found) return false;
  for (const std::string& line : lines) {
    std::string code = line.substr(0, line.find(','));
    std::erase(code, '"');
    code = trimmed(code);
    if (!code.empty()) codes->ja_codes.push_back(code);
  }
  // A master with no codes counts as missing, so the provisional codes take over.
  return !codes->ja_codes.empty();
}

// City numbers per prefecture in the provisional scheme.
constexpr int kCitiesPerPrefecture = 12;

}  // namespace

EntityCodes make_entity_codes(const hamlog::CountryFile& cty, const std::string& dx_master,
                              const std::string& ja_master) {
  EntityCodes codes;
  codes.dx_code.resize(cty.entities.size());
  // When several entities have prefix "JA", the last one wins.
  for (std::size_t e = 0; e < cty.entities.size(); ++e)
    if (cty.entities[e].prefix == "JA") codes.japan = static_cast<int>(e);
  bool dx = dx_codes_from_master(cty, dx_master, &codes);
  bool ja = ja_codes_from_master(ja_master, &codes);
  codes.from_masters = dx && ja;
  if (!dx) {
    int k = 0;
    for (std::size_t e = 0; e < cty.entities.size(); ++e) {
      if (static_cast<int>(e) == codes.japan) continue;
      char code[16];
      // k counts only non-Japan entities, so the first of them gets "501A" and the second "502A".
      std::snprintf(code, sizeof code, "%03dA", 500 + ++k);
      codes.dx_code[e] = code;
    }
  }
  if (codes.japan >= 0) codes.dx_code[codes.japan] = kJapanCode;
  if (!ja) {
    for (int prefecture = 1; prefecture <= 47; ++prefecture)
      for (int city = 1; city <= kCitiesPerPrefecture; ++city) {
        char code[16];
        std::snprintf(code, sizeof code, "%02d%02d", prefecture, city);
        // 47 × 12 = 564 codes, "0101" to "4712".
        codes.ja_codes.push_back(code);
      }
  }
  return codes;
}

}  // namespace logtool
