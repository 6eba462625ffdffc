// Buffered reading and writing of the build's text files: lines end with
// CR LF when written; a reader accepts LF or CR LF and hands out each line
// without its line end.
#pragma once
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "core/replacing_write.h"

namespace confirm {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

class LineReader {
 public:
  // Whatever the table's OpenToRead opens.
  LineReader(const core::FileSystem& files, const std::string& path);
  // Reads a stream opened elsewhere (a plain file only, say, through
  // core::FileSystem::OpenPlainFile), closing it at the end; nullptr reads
  // nothing.
  explicit LineReader(std::FILE* opened);
  bool is_open() const { return file_ != nullptr; }
  // The next line, valid until the following call; false at the end and
  // on a read error.
  bool Next(std::string_view& line);
  // A read failed (or the path is a folder): what was read is not the file.
  bool failed() const { return failed_; }

 private:
  bool Refill();
  FilePtr file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  std::string spill_;  // a line longer than the buffer
  bool eof_ = false;
  bool failed_ = false;
};

// Writes through a buffer of its own: the export hands it millions of short
// lines, and the stream's own locking and copying per call would cost more
// than the lines themselves.
class TextWriter {
 public:
  // Writes a stream opened elsewhere (only where nothing is, say, through
  // core::FileSystem::OpenNewFile), closing it at the end; nullptr writes
  // nothing.
  explicit TextWriter(std::FILE* opened);
  ~TextWriter() { Drain(); }  // what is left goes out, unchecked, when Close was not called
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  bool is_open() const { return file_ != nullptr; }
  void Write(std::string_view text) {
    if (text.size() > buffer_.size() - used_) Drain();
    if (text.size() > buffer_.size()) {
      Put(text.data(), text.size());
      return;
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
  // Room for `size` bytes (a short text, far below the buffer's size) in the
  // buffer, to be filled before the next call: a caller that knows its
  // text's length puts it together where it goes, without a copy of its own.
  char* Room(std::size_t size) {
    if (size > buffer_.size() - used_) Drain();
    char* at = buffer_.data() + used_;
    used_ += size;
    return at;
  }
  // Flushes and closes; false when anything could not be written.
  bool Close() { return Finish(nullptr); }
  // Close, and the bytes are on the disk when it returns true.
  bool CloseToDisk(const core::FileSystem& files) { return Finish(&files); }

 private:
  bool Finish(const core::FileSystem* to_disk);
  void Drain();
  void Put(const char* data, std::size_t size);
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  FilePtr file_;
  bool failed_ = false;
};

// A text file written whole the one safe way (core/replacing_write.h),
// line by line through a TextWriter. Until Commit succeeds the file keeps
// what it held, and a write never committed leaves nothing behind.
class ReplacingFile {
 public:
  ReplacingFile(const core::FileSystem& files, std::string path, core::Lasting lasting = core::Lasting::kKept);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  bool is_open() const { return out_.is_open(); }
  void Write(std::string_view text) { out_.Write(text); }
  void WriteLine(std::string_view text) { out_.WriteLine(text); }
  char* Room(std::size_t size) { return out_.Room(size); }
  // True when the whole file is under its name (and, when kept, on the disk).
  bool Commit();

 private:
  const core::FileSystem& files_;
  std::string path_;
  core::Lasting lasting_;
  TextWriter out_;
  bool committed_ = false;
};

// Number of line ends (LF) in a file; a last line without one is not
// counted, an empty or missing file gives 0.
long CountLines(const core::FileSystem& files, const std::string& path);
// CountLines(path) > 0, reading no further than the first line end (a file
// that cannot be read has none).
bool HasLineEnd(const core::FileSystem& files, const std::string& path);

}  // namespace confirm
