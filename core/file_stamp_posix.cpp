// Without the system's date format the stamp uses the Japanese one:
// year/month/day and hours:minutes:seconds.
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "core/file_system.h"

namespace core {

std::string PlatformFiles::FileStamp(const std::string& path) const {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  char text[64];
  int n = std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900,
                        local.tm_mon + 1, local.tm_mday);
  if (local.tm_hour || local.tm_min || local.tm_sec)
    std::snprintf(text + n, sizeof text - n, " %d:%02d:%02d", local.tm_hour, local.tm_min,
                  local.tm_sec);
  return text;
}

}  // namespace core
