/*
 * Carries out the replace-by-rename scheme. The bytes go into a fresh path + ".new" file, are
 * flushed, and that file is then moved over path. Any failure drops the ".new" file.
 * ReplaceFileWith runs the steps in order: open, write and flush, close, then move.
 */
#include "core/replacing_write.h"

#include "text/sjis.h"

namespace core {
namespace {

// The folder whose entry a rename changed, for the systems that sync it
// (they name folders with '/'); empty means the working folder.
std::string FolderToSync(const std::string& path) {
  // Only '/' counts here, so a backslash path gives "", the working folder.
  const std::size_t slash = sjis::FindLastChar(path, '/');
  return slash == sjis::kNoPos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string ReplacementName(const std::string& path) { return path + ".new"; }

std::FILE* OpenReplacement(const FileSystem& files, const std::string& path) {
  const std::string fresh = ReplacementName(path);
  // Removed first because OpenNewFile creates a file only where nothing is, so a leftover would
  // make it fail.
  files.RemoveFile(fresh);
  return files.OpenNewFile(fresh);
}

bool PutReplacementInPlace(const FileSystem& files, const std::string& path, Lasting lasting) {
  if (!files.MoveFileOver(ReplacementName(path), path)) {
    DropReplacement(files, path);
    return false;
  }
  // The folder is synced after the move so the new entry is recorded. A work file skips this.
  if (lasting == Lasting::kKept) files.SyncFolder(FolderToSync(path));
  return true;
}

void DropReplacement(const FileSystem& files, const std::string& path) { files.RemoveFile(ReplacementName(path)); }

bool ReplaceFileWith(const FileSystem& files, const std::string& path, std::string_view bytes) {
  std::FILE* file = OpenReplacement(files, path);
  if (!file) return false;
  // The && means FlushToDisk runs only when every byte was written.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && files.FlushToDisk(file);
  // The file is closed even when writing failed, and a failed close also counts as a failed write.
  if (std::fclose(file) != 0 || !written) {
    DropReplacement(files, path);
    return false;
  }
  return PutReplacementInPlace(files, path);
}

}  // namespace core
