/*
 * Builds the country-file tree's paths from one program folder, joining every part after that
 * folder with the separator the folder itself ends in.
 */
#include "tables/cty_paths.h"

#include <utility>

#include "core/names.h"
#include "text/sjis.h"

namespace tables {

CtyPaths::CtyPaths(std::string app_dir)
    : app_dir_(std::move(app_dir)), separator_(sjis::EndsWithChar(app_dir_, '/') ? '/' : '\\') {}

std::string CtyPaths::Under(const char* sub) const {
  return app_dir_ + names::kCtyDatFolder + separator_ + sub;
}

std::string CtyPaths::DatFile(int number) const {
  return Under(names::kCtyCopyFolder) + separator_ + names::kCtyListStem + std::to_string(number) +
         names::kCtyCopyExtension;
}

std::string CtyPaths::CsvFolder() const { return Under(names::kCtyCsvFolder); }

std::string CtyPaths::CsvFile(int number) const {
  return CsvFolder() + separator_ + names::kCtyListStem + std::to_string(number) + names::kCtyListExtension;
}

std::string CtyPaths::HelpFile() const { return Under(names::kCtyHelpFile); }

}  // namespace tables
