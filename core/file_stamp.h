// A file's last-write time as text, in the system's general date-and-time
// format (short date and long time; a time of exactly midnight shows the date
// alone). Two stamps are compared as text: equal texts mean an unchanged file.
#pragma once
#include <string>

namespace core {

// Empty when the file does not exist.
std::string FileStamp(const std::string& path);

}  // namespace core
