/*
 * Lists where to load a library: each known folder, the program's and then the database's, joined
 * to the name, then the bare name.
 */
#include "core/library_search.h"

#include "text/path.h"
#include "text/sjis.h"

namespace host {

std::vector<std::string> LibraryPlaces(std::string_view program_folder, std::string_view database_path,
                                       std::string_view dll) {
  std::vector<std::string> places;
  std::vector<std::string> folders;
  if (!sjis::IsBlank(program_folder)) folders.push_back(sjis::WithTrailingBackslash(program_folder));
  if (!sjis::IsBlank(database_path)) {
    const std::string logbook = sjis::FolderOf(database_path);
    if (!logbook.empty()) {
      std::string folder = sjis::WithTrailingBackslash(logbook);
      // folders.front() is the program folder whenever one was given, so a database in that
      // folder, in any letter case, adds no second path.
      if (folders.empty() || !sjis::EqualsNoCase(folder, folders.front())) folders.push_back(std::move(folder));
    }
  }
  for (const std::string& folder : folders) places.push_back(folder + std::string(dll));
  places.emplace_back(dll);
  return places;
}

}  // namespace host
