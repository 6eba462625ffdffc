// Buffered reading and writing of the build's text files: lines end with
// CR LF when written; a reader accepts LF or CR LF and hands out each line
// without its line end.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace confirm {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

class LineReader {
 public:
  explicit LineReader(const std::string& path);
  bool is_open() const { return file_ != nullptr; }
  // The next line, valid until the following call; false at the end.
  bool Next(std::string_view& line);

 private:
  bool Refill();
  FilePtr file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  std::string spill_;  // a line longer than the buffer
  bool eof_ = false;
};

class TextWriter {
 public:
  explicit TextWriter(const std::string& path);  // creates or replaces
  bool is_open() const { return file_ != nullptr; }
  void Write(std::string_view text) {
    if (file_) std::fwrite(text.data(), 1, text.size(), file_.get());
  }
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
  // Flushes and closes; false when anything could not be written.
  bool Close();

 private:
  std::vector<char> buffer_;  // outlives the stream that writes through it
  FilePtr file_;
};

// Number of line ends (LF) in a file; a last line without one is not
// counted, an empty or missing file gives 0.
long CountLines(const std::string& path);

}  // namespace confirm
