// Where Tovaro looks for the logbook's libraries: its own folder first, then
// the logbook's folder (the folder of the database, where the logbook keeps
// them), then the system's search path. An operator who leaves the libraries
// beside the logbook, as it installs them, needs no copy beside Tovaro.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The names to load `dll` by, in order: full paths in the two folders, then
// the bare name for the system's search. A folder that is not known (a blank
// database path, one without a folder) or that is Tovaro's own is left out.
std::vector<std::string> LibraryPlaces(std::string_view program_folder, std::string_view database_path,
                                       std::string_view dll);

}  // namespace host
