// The private-profile calls of Windows INI files as one call table, so the
// same code runs over the system's functions on Windows and over the portable
// reader and writer everywhere.
//
// The calls keep the Windows contracts: texts are NUL-terminated bytes of the
// ANSI code page, lists are NUL-separated and end in one more NUL, and a list
// cut short by the buffer reports the buffer size minus 2.
#pragma once
#include <cstdint>
#include <string>

namespace core {

struct ProfileApi {
  // A value (quotes around it removed) or `fallback`, cut to size - 1 bytes.
  uint32_t (*GetString)(const char* section, const char* key, const char* fallback, char* buffer,
                        uint32_t size, const char* file);
  bool (*WriteString)(const char* section, const char* key, const char* value, const char* file);
  uint32_t (*GetSectionNames)(char* buffer, uint32_t size, const char* file);
  // The lines of a section as "key=value" or "key" pieces; comments left out.
  uint32_t (*GetSection)(const char* section, char* buffer, uint32_t size, const char* file);
  // Replaces the section's whole content by the "key=value" pieces of `lines`.
  bool (*WriteSection)(const char* section, const char* lines, const char* file);
};

// A value read through `profile` (`GetString` with an empty fallback) into a
// buffer of `size` bytes, up to its first NUL.
inline std::string ReadProfileString(const ProfileApi& profile, const char* section, const char* key,
                                     uint32_t size, const std::string& file) {
  std::string buffer(size, '\0');
  profile.GetString(section, key, "", buffer.data(), size, file.c_str());
  return buffer.c_str();
}

// A value read whole, however long: the buffer grows until the value fits.
// A value that comes within two bytes of the buffer's end may have been cut
// (a double-byte character is never split, so a cut can stop one byte
// short), so it is read again in a larger buffer.
inline std::string ReadWholeProfileString(const ProfileApi& profile, const char* section, const char* key,
                                          const std::string& file) {
  constexpr uint32_t kFirstSize = 1024;
  constexpr uint32_t kLargestSize = 1u << 24;  // far beyond any line of a settings file
  std::string buffer;
  for (uint32_t size = kFirstSize;; size *= 2) {
    buffer.assign(size, '\0');
    const uint32_t length = profile.GetString(section, key, "", buffer.data(), size, file.c_str());
    if (length + 2 < size || size >= kLargestSize) break;
  }
  return buffer.c_str();
}

// The portable reader and writer, on every platform.
const ProfileApi& PortableProfile();
// What the program uses: the private-profile functions on Windows, else the portable one.
const ProfileApi& SystemProfile();

}  // namespace core
