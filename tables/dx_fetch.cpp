#include "tables/dx_fetch.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "confirm/fields.h"
#include "confirm/line_io.h"
#include "core/messages.h"
#include "core/names.h"
#include "tables/cty_paths.h"
#include "text/fields.h"
#include "text/sjis.h"

namespace tables {

namespace {

std::string Trimmed(std::string_view text) { return std::string(sjis::TrimBlanks(text)); }

// The text without its last character; "" for a single character.
std::string_view WithoutLastChar(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size(); i += sjis::CharLength(text, i)) last = i;
  return text.substr(0, last);
}

// Name and primary prefix of the first record for "=" + call in one list.
// The exact call is the last field and the prefix the one before: the name
// may hold a comma of its own ("Juan de Nova, Europa"), which the table file
// cannot carry, so its parts are joined by " &".
std::optional<FetchedEntity> FindExactCall(const core::FileSystem& files, const std::string& path,
                                           std::string_view call) {
  if (!files.Readable(path)) return std::nullopt;  // most numbers have no list
  confirm::LineReader reader(files, path);
  const std::string wanted = "=" + std::string(call);
  std::string_view line;
  while (reader.Next(line)) {
    const std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kPlain);
    if (fields.size() < 3 || sjis::TrimBlanks(fields.back()) != wanted) continue;
    FetchedEntity found;
    found.prefix = Trimmed(fields[fields.size() - 2]);
    for (std::size_t i = 0; i + 2 < fields.size(); ++i) {
      if (i > 0) found.name += " &";
      found.name += fields[i];
    }
    found.name = Trimmed(found.name);
    return found;
  }
  return std::nullopt;
}

// The code of a primary prefix in l_cty_thw.mas: columns 16-22 hold the
// prefix, 23-28 the code.
std::string CountryCode(const core::FileSystem& files, const std::string& path, std::string_view prefix) {
  confirm::LineReader reader(files, path);
  std::string_view line;
  while (reader.Next(line)) {
    if (sjis::TrimBlanks(confirm::Column(line, 16, 7)) == prefix) return std::string(confirm::Column(line, 23, 6));
  }
  return {};
}

const MasterRow* FindMasterRow(const std::vector<MasterRow>& master, std::string_view prefix) {
  auto row = std::find_if(master.begin(), master.end(), [&](const MasterRow& r) { return r.prefix == prefix; });
  return row == master.end() ? nullptr : &*row;
}

std::optional<FetchedEntity> FromMaster(const FetchSources& sources, const std::string& call) {
  if (!sources.master || !sources.prefix_of) return std::nullopt;
  const std::string prefix = sources.prefix_of(call);
  // An empty prefix names no entity; it would only match a row without one.
  if (prefix.empty()) return std::nullopt;
  const MasterRow* row = FindMasterRow(*sources.master, prefix);
  const std::string_view shorter = WithoutLastChar(prefix);
  if (!row && !shorter.empty()) row = FindMasterRow(*sources.master, shorter);
  if (!row) return std::nullopt;
  return FetchedEntity{row->code, row->prefix, row->name};
}

bool AnyExactCallList(const core::FileSystem& files, const CtyPaths& paths) {
  for (int n = kNewestExactList; n >= kOldestExactList; --n) {
    if (files.Readable(paths.CsvFile(n))) return true;
  }
  return false;
}

}  // namespace

std::vector<MasterRow> ReadEntityMaster(const core::FileSystem& files, const std::string& path) {
  std::vector<MasterRow> rows;
  confirm::LineReader reader(files, path);
  std::string_view line;
  while (reader.Next(line)) {
    const std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kDropped);
    if (fields.size() < 3) continue;
    rows.push_back(MasterRow{Trimmed(fields[0]), fields[1], Trimmed(fields[2])});
  }
  return rows;
}

std::string LibraryEntityPrefix(const host::HostApi& api, const std::string& call) {
  std::array<char, host::kTextBufferSize> buffer{};
  if (!api.GetDxEntity) return {};
  api.GetDxEntity(call.c_str(), buffer.data());
  buffer.back() = '\0';
  return Trimmed(std::string_view(buffer.data(), std::strlen(buffer.data())));
}

std::optional<FetchedEntity> FetchDxEntity(const FetchSources& sources, std::string_view call) {
  const std::string c = Trimmed(call);
  if (c.empty()) return std::nullopt;
  const CtyPaths paths(sources.app_dir);
  for (int n = kNewestExactList; n >= kOldestExactList; --n) {
    std::optional<FetchedEntity> found = FindExactCall(*sources.files, paths.CsvFile(n), c);
    if (!found) continue;
    found->code = CountryCode(*sources.files, sources.app_dir + names::kCountryCodeFile, found->prefix);
    return found;
  }
  return FromMaster(sources, c);
}

std::string FetchMissNote(const FetchSources& sources, std::string_view call) {
  if (!AnyExactCallList(*sources.files, CtyPaths(sources.app_dir))) return msg::kNoExactCallLists;
  return msg::EntityNotFound(Trimmed(call));
}

}  // namespace tables
