// The private-profile functions of Windows behind the call table.
#include <windows.h>

#include "core/profile.h"

namespace core {
namespace {

// Passed straight through. The Windows call returns the count of bytes copied without the closing
// NUL, the same count the portable reader returns.
uint32_t GetString(const char* section, const char* key, const char* fallback, char* buffer,
                   uint32_t size, const char* file) {
  return GetPrivateProfileStringA(section, key, fallback, buffer, size, file);
}

// Windows reports failure as zero, turned here into false.
bool WriteString(const char* section, const char* key, const char* value, const char* file) {
  return WritePrivateProfileStringA(section, key, value, file) != 0;
}

// The list contracts in profile.h, including size minus 2 for a list cut short, are those of these
// Windows functions.
uint32_t GetSectionNames(char* buffer, uint32_t size, const char* file) {
  return GetPrivateProfileSectionNamesA(buffer, size, file);
}

uint32_t GetSection(const char* section, char* buffer, uint32_t size, const char* file) {
  return GetPrivateProfileSectionA(section, buffer, size, file);
}

bool WriteSection(const char* section, const char* lines, const char* file) {
  return WritePrivateProfileSectionA(section, lines, file) != 0;
}

}  // namespace

// On Windows this definition stands in for the portable one, which is compiled only without
// _WIN32. The table is built once, on the first call.
const ProfileApi& SystemProfile() {
  static const ProfileApi api{GetString, WriteString, GetSectionNames, GetSection, WriteSection};
  return api;
}

}  // namespace core
