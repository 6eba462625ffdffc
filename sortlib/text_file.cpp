/*
 * Reads and writes buffered text over owned FILE streams, with the text-mode rules applied by
 * hand. Each reader consumes `buf[pos..len)`. When that range is empty, every read call goes
 * through `fill`, which cuts a refill at the first 0x1A when `stop_at_1a` is set. Writers gather
 * bytes in the caller's buffer. `flush` hands the buffer to the stream, and a failure sets
 * `failed` for good. Both kinds switch off stdio buffering, so the bytes are copied only once.
 */
#include "sortlib/text_file.h"

#include <sys/stat.h>

#include <cstring>

#include "sortlib/platform.h"

namespace sortlib {

// Any stream held before is closed first, even when the new open then fails.
bool File::open(const char* name, const char* mode) {
  close();
  f_ = std::fopen(name, mode);
  return f_ != nullptr;
}

// `f_` is cleared even when `fclose` fails: the stream is gone either way, and the destructor must
// not close it again.
bool File::close() {
  if (f_ == nullptr) return true;
  const bool ok = std::fclose(f_) == 0;
  f_ = nullptr;
  return ok;
}

// The fields are reset before the open, so a reader that failed to open has an empty range and a
// null file, and `fill` reports the end.
bool reader_open(TextReader& r, const char* name, unsigned char* buf, size_t cap, bool stop_at_1a) {
  r.buf = buf;
  r.cap = cap;
  r.pos = r.len = 0;
  r.stop_at_1a = stop_at_1a;
  r.done = false;
  r.failed = false;
  if (!r.file.open(name, "rb")) return false;
  struct stat st;
  if (fstat(fileno(r.file.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
    r.file.close();
    return false;
  }
  // The reader's own buffer does the buffering.
  std::setvbuf(r.file.get(), nullptr, _IONBF, 0);
  return true;
}

// The data itself is the buffer and `done` is set, so `fill` never reads. With size 10 and 0x1A at
// index 4, the reader sees 4 bytes.
void reader_open_memory(TextReader& r, const unsigned char* data, size_t size) {
  r.file.close();
  r.buf = const_cast<unsigned char*>(data);
  r.cap = r.len = size;
  r.pos = 0;
  r.stop_at_1a = true;
  r.failed = false;
  const void* eof = std::memchr(data, 0x1A, size);
  if (eof != nullptr) r.len = static_cast<size_t>(static_cast<const unsigned char*>(eof) - data);
  r.done = true;
}

namespace {

// Refills an empty buffer; false when nothing more comes.
bool fill(TextReader& r) {
  // Once `done` is set, nothing is read again, so an end or a 0x1A stop is final. `failed` tells a
  // read error apart from a plain end of file.
  if (r.done || r.file.get() == nullptr) return false;
  r.pos = 0;
  r.len = std::fread(r.buf, 1, r.cap, r.file.get());
  if (r.len == 0) {
    r.done = true;
    r.failed = std::ferror(r.file.get()) != 0;
    return false;
  }
  if (r.stop_at_1a) {
    const void* eof = std::memchr(r.buf, 0x1A, r.len);
    if (eof != nullptr) {
      r.len = static_cast<size_t>(static_cast<const unsigned char*>(eof) - r.buf);
      r.done = true;
      // A refill that begins with 0x1A leaves `len` at 0 and reports the end.
      return r.len > 0;
    }
  }
  return true;
}

}  // namespace

LineResult read_line(TextReader& r, char* dest, int max, int& length) {
  // Up to max + 1 bytes are kept: the last may be a carriage return that the
  // line feed then drops.
  const size_t keep = static_cast<size_t>(max) + 1;
  size_t n = 0;
  for (;;) {
    if (r.pos == r.len && !fill(r)) {
      length = static_cast<int>(n);
      if (n == 0) return LineResult::kEnd;
      // At the end without a line feed, a carriage return is kept as text. With max 5, "abcde\r"
      // counts 6 bytes and gives kTooLong.
      return n > static_cast<size_t>(max) ? LineResult::kTooLong : LineResult::kLastLine;
    }
    const unsigned char* start = r.buf + r.pos;
    const size_t avail = r.len - r.pos;
    const void* lf = std::memchr(start, '\n', avail);
    const size_t take = lf ? static_cast<size_t>(static_cast<const unsigned char*>(lf) - start) : avail;
    // With max 5, keep is 6: "abcde\r\n" fits, but "abcdef\r\n" has take 7. The text is not
    // consumed: `pos` stays where it was.
    if (take > keep - n) {
      length = static_cast<int>(n);
      return LineResult::kTooLong;
    }
    std::memcpy(dest + n, start, take);
    n += take;
    r.pos += take;
    if (lf != nullptr) {
      ++r.pos;
      // The check looks at `dest`, so a carriage return copied from an earlier refill is dropped
      // as well.
      if (n > 0 && dest[n - 1] == '\r') --n;
      length = static_cast<int>(n);
      return n > static_cast<size_t>(max) ? LineResult::kTooLong : LineResult::kLine;
    }
  }
}

bool read_raw(TextReader& r, char* dest, int n) {
  size_t want = static_cast<size_t>(n);
  while (want > 0) {
    if (r.pos == r.len && !fill(r)) return false;
    size_t take = r.len - r.pos;
    if (take > want) take = want;
    std::memcpy(dest, r.buf + r.pos, take);
    dest += take;
    r.pos += take;
    want -= take;
  }
  return true;
}

LineResult read_prefixed_line(TextReader& r, char* dest, int raw, int max, int& length) {
  const size_t prefix = static_cast<size_t>(raw);
  const size_t avail = r.len - r.pos;
  // At least one byte must follow the prefix in the buffer, or there is nothing to search.
  if (avail > prefix) {
    // The line feed may stand at most max + 1 bytes after the prefix (a
    // carriage return may precede it), as read_line keeps max + 1 bytes.
    const unsigned char* start = r.buf + r.pos;
    // With max 5 the search covers 7 bytes: the text, a carriage return and the line feed.
    const size_t room = avail - prefix < static_cast<size_t>(max) + 2 ? avail - prefix : static_cast<size_t>(max) + 2;
    const void* lf = std::memchr(start + prefix, '\n', room);
    if (lf != nullptr) {
      size_t n = static_cast<size_t>(static_cast<const unsigned char*>(lf) - (start + prefix));
      std::memcpy(dest, start, prefix + n);
      r.pos += prefix + n + 1;
      if (n > 0 && dest[prefix + n - 1] == '\r') --n;
      length = static_cast<int>(n);
      return n > static_cast<size_t>(max) ? LineResult::kTooLong : LineResult::kLine;
    }
  }
  // A line that crosses the buffer's end, or is not ended within the window, goes the slow way,
  // which refills as needed.
  if (!read_raw(r, dest, raw)) return LineResult::kEnd;
  return read_line(r, dest + raw, max, length);
}

LineResult next_prefixed_line(TextReader& r, char* spare, int raw, int max, const char*& line, int& length) {
  const size_t prefix = static_cast<size_t>(raw);
  const size_t avail = r.len - r.pos;
  if (avail > prefix) {
    const char* start = reinterpret_cast<const char*>(r.buf + r.pos);
    const size_t room = avail - prefix < static_cast<size_t>(max) + 2 ? avail - prefix : static_cast<size_t>(max) + 2;
    const void* lf = std::memchr(start + prefix, '\n', room);
    // A text ended by CR LF stays in the buffer; one ended by a bare line
    // feed is copied, to be given its carriage return.
    if (lf != nullptr && lf != start + prefix && static_cast<const char*>(lf)[-1] == '\r') {
      const size_t n = static_cast<size_t>(static_cast<const char*>(lf) - (start + prefix)) - 1;
      // This skips the prefix, the text, the carriage return and the line feed.
      r.pos += prefix + n + 2;
      line = start;
      length = static_cast<int>(n);
      return n > static_cast<size_t>(max) ? LineResult::kTooLong : LineResult::kLine;
    }
  }
  const LineResult result = read_prefixed_line(r, spare, raw, max, length);
  // CR LF goes only after a complete line, in the two bytes after the text.
  if (result == LineResult::kLine || result == LineResult::kLastLine) {
    spare[prefix + static_cast<size_t>(length)] = '\r';
    spare[prefix + static_cast<size_t>(length) + 1] = '\n';
  }
  line = spare;
  return result;
}

// CR LF becomes a single LF, even when a refill falls between the two bytes. A lone carriage
// return, or one at the end, is returned as it is.
int read_byte(TextReader& r) {
  if (r.pos == r.len && !fill(r)) return -1;
  const int c = r.buf[r.pos++];
  if (c != '\r') return c;
  if (r.pos == r.len && !fill(r)) return c;
  if (r.buf[r.pos] != '\n') return c;
  ++r.pos;
  return '\n';
}

bool writer_open(TextWriter& w, const char* name, const char* mode, char* buf, size_t cap) {
  w.buf = buf;
  w.cap = cap;
  w.len = 0;
  w.failed = false;
  // A mode that starts with 'a' appends; any other mode truncates. Binary mode keeps the runtime
  // from translating bytes, since `write_line_end` supplies the line ends.
  const char* binary_mode = mode[0] == 'a' ? "ab" : "wb";
  if (!w.file.open(name, binary_mode)) return false;
  std::setvbuf(w.file.get(), nullptr, _IONBF, 0);
  return true;
}

void writer_adopt(TextWriter& w, std::FILE* f, char* buf, size_t cap) {
  w.buf = buf;
  w.cap = cap;
  w.len = 0;
  w.failed = false;
  w.file.adopt(f);
  std::setvbuf(f, nullptr, _IONBF, 0);
}

namespace {

void flush(TextWriter& w) {
  // After a failure, the buffered bytes are dropped unwritten. `len` is still reset, so writing
  // can go on.
  if (w.len > 0 && !w.failed && std::fwrite(w.buf, 1, w.len, w.file.get()) != w.len) w.failed = true;
  w.len = 0;
}

}  // namespace

void write_bytes_through(TextWriter& w, const char* data, size_t n) {
  // The buffer is flushed first, so the bytes reach the file in order. Data larger than the whole
  // buffer goes straight to the stream.
  flush(w);
  if (n > w.cap) {
    if (!w.failed && std::fwrite(data, 1, n, w.file.get()) != n) w.failed = true;
    return;
  }
  std::memcpy(w.buf, data, n);
  w.len = n;
}

void write_line_end(TextWriter& w) { write_bytes(w, "\r\n", 2); }

bool writer_close(TextWriter& w, bool to_disk) {
  if (w.file.get() == nullptr) return !w.failed;
  flush(w);
  // The order is: own buffer, the stdio stream, the disk, then the close. A failure at any step
  // makes the result false.
  if (std::fflush(w.file.get()) != 0) w.failed = true;
  if (to_disk && !w.failed && !flush_to_disk(w.file.get())) w.failed = true;
  if (!w.file.close()) w.failed = true;
  return !w.failed;
}

long long file_size(std::FILE* f) {
  // The stream is rewound to its start afterwards, so this belongs before any reading. A failed
  // seek returns -1 and does not rewind.
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
#if defined(_WIN32)
  const long long size = _ftelli64(f);
#else
  const long long size = ftello(f);
#endif
  std::rewind(f);
  return size;
}

}  // namespace sortlib
