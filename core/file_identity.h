// What a file or folder is to the file system, whatever name reached it: the
// volume it lies on and its number there. Two names of one file (another
// drive letter for its folder, a network path, a short 8.3 name, a link) give
// one identity; two files never do.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace core {

struct FileIdentity {
  std::uint64_t volume = 0;  // the volume's serial number (natively the device)
  std::uint64_t index = 0;   // the file's number on its volume (natively the inode)
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file or folder at `path`, following links; nothing when
// there is none to read (nothing there, or nothing that opens).
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace core
