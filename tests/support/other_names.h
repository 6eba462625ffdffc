// Other names of one file or folder, for the tests that check that Tovaro
// decides "the same folder" by what the file system holds, not by name.
// Windows only: under Wine every file has a second name on drive Z: (the Unix
// root), and a drive letter is mapped by a link in the prefix's dosdevices.
#pragma once
#include <string>

namespace test {

// The Unix path under which Wine keeps `path`; "" on Windows itself.
std::string WineUnixPath(const std::string& path);

// `path` by Wine's drive Z:, another drive letter than its own; "" where
// there is none.
std::string ByDriveZ(const std::string& path);

// `path`'s short 8.3 name where the system gives one other than `path`; "".
std::string ShortName(const std::string& path);

// A free drive letter mapped to a folder (a link in the Wine prefix's
// dosdevices, as a mapped or substituted drive is on Windows) while the object
// lives. It is ready once the system identifies the folder alike by both
// names; root is then the drive's root ("X:\"), and "" where the drive could
// not be mapped.
class MappedDrive {
 public:
  explicit MappedDrive(const std::string& folder);
  ~MappedDrive();
  MappedDrive(const MappedDrive&) = delete;
  MappedDrive& operator=(const MappedDrive&) = delete;

  std::string root;

 private:
  std::wstring link_;  // under Wine: the link's Unix path
  std::string drive_;  // on Windows: the substituted drive ("X:")
};

}  // namespace test
