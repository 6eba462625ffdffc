// The decisions of the start-up sequence, free of any system call.
#pragma once
#include <array>
#include <string>
#include <string_view>


namespace core {


// The seven companions of the database, in copy order.
inline constexpr std::array<const char*, 7> kCompanionExtensions = {".dx0", ".dx1", ".dx2", ".dx3",
                                                                     ".dx4", ".fdt", ".mst"};
inline constexpr std::size_t kSnapshotFileCount = 1 + kCompanionExtensions.size();

// Every ".hdb" (exact case) of the database file name replaced by the extension.
std::string CompanionName(std::string_view database_file_name, std::string_view extension);

// The database and its companions: where they are and where their snapshot goes,
// the database first.
struct SnapshotPlan {
  std::string source_folder;  // no trailing backslash
  std::array<std::string, kSnapshotFileCount> sources;
  std::array<std::string, kSnapshotFileCount> targets;
};
SnapshotPlan PlanSnapshot(std::string_view app_dir, std::string_view hdb_path);

bool RefreshNeeded(std::string_view current_stamp, std::string_view saved_stamp,
                   bool snapshot_exists);

enum class FirstWindow { kBuilder, kMain };
FirstWindow ChooseFirstWindow(bool status_file_exists);

}  // namespace core
