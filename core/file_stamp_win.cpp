/*
 * Windows form of the file stamp: the last-write time is turned to local time and formatted in the
 * user's locale.
 */
#include <windows.h>

#include "core/file_system.h"

namespace core {

std::string PlatformFiles::FileStamp(const std::string& path) const {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return {};
  FILETIME local;
  SYSTEMTIME when;
  // Either conversion failing gives the empty stamp, as a missing file does.
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &when))
    return {};
  char date[128] = "", time[128] = "";
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, date, sizeof date);
  std::string stamp = date;
  if (when.wHour || when.wMinute || when.wSecond) {
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &when, nullptr, time, sizeof time);
    stamp += ' ';
    stamp += time;
  }
  return stamp;
}

}  // namespace core
