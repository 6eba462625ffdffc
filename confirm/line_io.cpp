/*
 * Reads lines through a 1 MiB buffer, writes text through another, and wraps a writer in a file
 * that replaces its target only on commit. LineReader refills its buffer with fread and hands out
 * views into it, copying into spill_ only a line that crosses a refill. TextWriter gathers writes
 * and passes whole buffers to an unbuffered stream. ReplacingFile opens the replacement when made
 * and drops it in its destructor unless Commit ran; Commit closes the writer, to the disk when
 * kept, before putting the file in place. CountLines and HasLineEnd scan raw bytes for LF.
 */
#include "confirm/line_io.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/replacing_write.h"

namespace confirm {
namespace {
// Size of every buffer here: 1 << 20 = 1,048,576 bytes.
constexpr std::size_t kBufferSize = 1 << 20;
}

LineReader::LineReader(const core::FileSystem& files, const std::string& path)
    : LineReader(files.OpenToRead(path)) {}

LineReader::LineReader(std::FILE* opened) : file_(opened), buffer_(kBufferSize) {}

// Reads the next chunk to the buffer's start. A read of zero bytes marks the end and sets failed_
// only when the stream reports an error. Once eof_ is set no further read is tried.
bool LineReader::Refill() {
  if (eof_ || !file_) return false;
  std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  if (got == 0) {
    eof_ = true;
    failed_ = std::ferror(file_.get()) != 0;
  }
  begin_ = 0;
  end_ = got;
  return got > 0;
}

// Clearing spill_ first is what ends the previous line's validity when it lived there. A line
// found whole in the buffer is a view into it; only a line crossing a refill is gathered in
// spill_.
bool LineReader::Next(std::string_view& line) {
  spill_.clear();
  bool spilled = false;
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      // At the end with nothing spilled there is no line left; after a read error a partial last
      // line is not handed out.
      if (!spilled || failed_) return false;
      line = spill_;  // last line without a line end
      break;
    }
    const char* start = buffer_.data() + begin_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (!lf) {
      spill_.append(start, end_ - begin_);
      spilled = true;
      begin_ = end_;
      continue;
    }
    std::size_t len = lf - start;
    // Steps past the LF, so the next call starts on the following line.
    begin_ += len + 1;
    if (spilled) {
      spill_.append(start, len);
      line = spill_;
    } else {
      line = std::string_view(start, len);
    }
    break;
  }
  // Only a CR just before the line end is removed, so a line read as ab CR becomes ab; a CR
  // elsewhere stays.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

TextWriter::TextWriter(std::FILE* opened) : buffer_(kBufferSize), file_(opened) {
  // Whole buffers go straight to the file, without a second copy.
  if (file_) std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

// A short write sets failed_ for Finish to report; without a stream nothing is written and no
// failure recorded.
void TextWriter::Put(const char* data, std::size_t size) {
  if (!file_) return;
  if (std::fwrite(data, 1, size, file_.get()) != size) failed_ = true;
}

void TextWriter::Drain() {
  Put(buffer_.data(), used_);
  used_ = 0;
}

// Drains first, then ok needs no earlier failure, a good flush, no stream error and, with to_disk,
// FlushToDisk. fclose runs whatever ok is; release leaves file_ null, so the destructor's Drain
// writes nothing more.
bool TextWriter::Finish(const core::FileSystem* to_disk) {
  if (!file_) return false;
  Drain();
  bool ok = !failed_ && std::fflush(file_.get()) == 0 && !std::ferror(file_.get()) &&
            (!to_disk || to_disk->FlushToDisk(file_.get()));
  return std::fclose(file_.release()) == 0 && ok;
}

// out_ is made from files_ and path_, which works because both are declared before it.
ReplacingFile::ReplacingFile(const core::FileSystem& files, std::string path, core::Lasting lasting)
    : files_(files), path_(std::move(path)), lasting_(lasting), out_(core::OpenReplacement(files_, path_)) {}

// Closes the writer before dropping the replacement, so the file under path_ keeps what it held.
ReplacingFile::~ReplacingFile() {
  if (committed_) return;
  out_.Close();
  core::DropReplacement(files_, path_);
}

// committed_ is set before closing, so a failed Commit is not retried and the destructor does not
// drop the replacement a second time. A failed close drops the replacement and leaves the old
// file.
bool ReplacingFile::Commit() {
  if (committed_ || !out_.is_open()) return false;
  committed_ = true;
  const bool closed = lasting_ == core::Lasting::kKept ? out_.CloseToDisk(files_) : out_.Close();
  if (!closed) {
    core::DropReplacement(files_, path_);
    return false;
  }
  return core::PutReplacementInPlace(files_, path_, lasting_);
}

// Counts LF bytes chunk by chunk; a file that cannot be opened gives 0.
long CountLines(const core::FileSystem& files, const std::string& path) {
  FilePtr file(files.OpenToRead(path));
  if (!file) return 0;
  std::vector<char> buffer(kBufferSize);
  long lines = 0;
  while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get()))
    lines += std::count(buffer.data(), buffer.data() + got, '\n');
  return lines;
}

// Stops at the first chunk holding an LF.
bool HasLineEnd(const core::FileSystem& files, const std::string& path) {
  FilePtr file(files.OpenToRead(path));
  if (!file) return false;
  std::vector<char> buffer(kBufferSize);
  while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get()))
    if (std::memchr(buffer.data(), '\n', got)) return true;
  return false;
}

}  // namespace confirm
