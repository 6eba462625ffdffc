// Every call the program makes on the file system, in one table of
// operations on paths held as ANSI (Shift-JIS) bytes. The system's own table
// is one constant object; whoever runs an operation is handed the table by
// its caller, so a test hands a table of its own (the platform's with one
// operation replaced) to make that operation fail.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace core {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A file, not a folder, is at `path`.
  virtual bool FileExists(const std::string& path) const = 0;
  // `path` opens for reading (on some systems a folder does).
  virtual bool Readable(const std::string& path) const = 0;
  // Anything at `path`: a file, a folder, a pipe, or a link (even one whose
  // target is gone), looked at without opening it.
  virtual bool PathExists(const std::string& path) const = 0;
  virtual bool IsFolder(const std::string& path) const = 0;
  // Whether two paths name the same file: the same full path, compared
  // without regard to letter case where the system does so, or (when both
  // exist) the same file on the same volume.
  virtual bool SameFile(const std::string& a, const std::string& b) const = 0;
  // The file's last-write time as text, in the system's general date-and-time
  // format (short date and long time; a time of exactly midnight shows the
  // date alone); empty when the file does not exist. Equal texts mean an
  // unchanged file.
  virtual std::string FileStamp(const std::string& path) const = 0;

  // A file goes itself, never a folder, and a link never its target.
  virtual bool RemoveFile(const std::string& path) const = 0;
  // Moves `from` over `to`, replacing `to` in one step where the system can.
  virtual bool MoveFileOver(const std::string& from, const std::string& to) const = 0;
  // Copies the plain file `from` into a file created at `to` only where
  // nothing is (never through a link, never over a file), and pushes it to
  // the disk. On failure nothing of the copy stays at `to`.
  virtual bool CopyToNewFile(const std::string& from, const std::string& to) const = 0;
  // Creates the folder (its parent must exist); true when it exists afterwards.
  virtual bool MakeFolder(const std::string& path) const = 0;
  // Creates the file empty when it does not exist yet: only where nothing is,
  // never through a link.
  virtual bool EnsureFileExists(const std::string& path) const = 0;
  // Whether a new file can be made in `folder` (ending in its separator):
  // tried with a file of its own that goes again at once.
  virtual bool FolderWritable(const std::string& folder) const = 0;

  // Creates `path` for writing ("wb") only when nothing is there: never
  // through a link or over a file someone else made meanwhile. nullptr when
  // it cannot.
  virtual std::FILE* OpenNewFile(const std::string& path) const = 0;
  // Opens `path` for reading ("rb") as the C library does: on some systems a
  // folder opens too, and reading it then fails. nullptr when it cannot.
  virtual std::FILE* OpenToRead(const std::string& path) const = 0;
  // Opens `path` for reading ("rb") only when it is a plain file; a folder, a
  // pipe or a device gives nullptr, and a pipe with no writer never makes it
  // wait.
  virtual std::FILE* OpenPlainFile(const std::string& path) const = 0;
  // Pushes what was written to `file` down to the disk.
  virtual bool FlushToDisk(std::FILE* file) const = 0;
  // Makes the renames and removals in folder `dir` durable where the system
  // needs it.
  virtual void SyncFolder(const std::string& dir) const = 0;

  // Names (not paths) of the plain files in `dir` (a folder path ending in
  // its separator; empty for the working folder).
  virtual std::vector<std::string> ListFileNames(const std::string& dir) const = 0;
  // The working folder; empty when it cannot be told.
  virtual std::string CurrentFolder() const = 0;
  virtual bool EnterFolder(const std::string& dir) const = 0;
};

// The operations of the system the program runs on. A test derives from it
// to replace a single operation.
class PlatformFiles : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override;
  bool Readable(const std::string& path) const override;
  bool PathExists(const std::string& path) const override;
  bool IsFolder(const std::string& path) const override;
  bool SameFile(const std::string& a, const std::string& b) const override;
  std::string FileStamp(const std::string& path) const override;
  bool RemoveFile(const std::string& path) const override;
  bool MoveFileOver(const std::string& from, const std::string& to) const override;
  bool CopyToNewFile(const std::string& from, const std::string& to) const override;
  bool MakeFolder(const std::string& path) const override;
  bool EnsureFileExists(const std::string& path) const override;
  bool FolderWritable(const std::string& folder) const override;
  std::FILE* OpenNewFile(const std::string& path) const override;
  std::FILE* OpenToRead(const std::string& path) const override;
  std::FILE* OpenPlainFile(const std::string& path) const override;
  bool FlushToDisk(std::FILE* file) const override;
  void SyncFolder(const std::string& dir) const override;
  std::vector<std::string> ListFileNames(const std::string& dir) const override;
  std::string CurrentFolder() const override;
  bool EnterFolder(const std::string& dir) const override;
};

// The one platform table the program hands down.
const FileSystem& PlatformFileSystem();

}  // namespace core
