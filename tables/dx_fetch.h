// The DX editor's fetch: the entity of a call sign, from the exact-call lists
// made from the country file first, else from the logbook library's entity
// prefix and the entity master Master_DX.csv.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "core/host_api.h"

namespace tables {

// One row of Master_DX.csv: the prefix and the name without surrounding
// blanks, the code as it stands in the file.
struct MasterRow {
  std::string prefix, code, name;
};

// Every row of the entity master; a missing file gives none. Double quotes are
// dropped; rows with fewer than three fields are skipped, having no name to
// show.
std::vector<MasterRow> ReadEntityMaster(const core::FileSystem& files, const std::string& path);

struct FetchedEntity {
  std::string code, prefix, name;
  friend bool operator==(const FetchedEntity&, const FetchedEntity&) = default;
};

// The exact-call lists are cty1800.csv to cty2500.csv; a higher number is a
// newer country file.
inline constexpr int kNewestExactList = 2500;
inline constexpr int kOldestExactList = 1800;

// The logbook library's entity prefix of a call sign, trimmed; "" for none.
using EntityPrefixOf = std::function<std::string(const std::string& call)>;
// GetDxEntity through the library's table.
std::string LibraryEntityPrefix(const host::HostApi& api, const std::string& call);

struct FetchSources {
  std::string app_dir;  // with its trailing separator
  const std::vector<MasterRow>* master = nullptr;
  EntityPrefixOf prefix_of;
  const core::FileSystem* files = &core::PlatformFileSystem();
};

// The entity of `call` (taken without surrounding blanks); nothing when no
// stage finds it. A match in an exact-call list takes its code from
// l_cty_thw.mas as the columns stand, blanks included, and an empty code when
// that master has no line for the prefix.
std::optional<FetchedEntity> FetchDxEntity(const FetchSources& sources, std::string_view call);

// What the editor's status line says when FetchDxEntity found nothing for
// `call`: that no exact-call list lies where the fetch looks (the country
// file was never converted there), else that no source knows the call.
std::string FetchMissNote(const FetchSources& sources, std::string_view call);

}  // namespace tables
