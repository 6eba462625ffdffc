// Buffered text files with the rules of the Windows C runtime's text mode,
// done by hand so that every platform reads and writes the same bytes:
// reading drops a carriage return that stands before a line feed and stops at
// the first byte 1A; writing ends every line with carriage return and line
// feed. Work files also carry raw bytes (the key prefix) outside those rules.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace sortlib {

// Owns an open FILE*.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(); }
  bool open(const char* name, const char* mode);
  // Takes over an open stream.
  void adopt(std::FILE* f) {
    close();
    f_ = f;
  }
  // Closes; false when the close (its last flush) failed.
  bool close();
  std::FILE* get() const { return f_; }

 private:
  std::FILE* f_ = nullptr;
};

struct TextReader {
  File file;
  unsigned char* buf = nullptr;
  size_t cap = 0;
  size_t pos = 0;
  size_t len = 0;
  bool stop_at_1a = true;  // off for work files, whose keys may hold any byte
  bool done = false;       // the source has nothing more
  bool failed = false;     // a read failed: what was read is not the whole file
};

// Opens `name` for reading into the caller's buffer. Only a plain file
// opens: a folder or a device is no text file to sort.
bool reader_open(TextReader& r, const char* name, unsigned char* buf, size_t cap, bool stop_at_1a = true);
// Reads from memory (the fuzzer and tests); `data` must outlive the reader.
void reader_open_memory(TextReader& r, const unsigned char* data, size_t size);

enum class LineResult { kLine, kLastLine, kEnd, kTooLong };

// Reads one line's text into dest (room for max + 1 bytes): kLine when a line
// feed ended it, kLastLine for text at the end without one, kEnd when
// nothing is left, kTooLong as soon as the text exceeds max bytes.
LineResult read_line(TextReader& r, char* dest, int max, int& length);

// Reads exactly n raw bytes; false at the end of the source.
bool read_raw(TextReader& r, char* dest, int n);

// Reads `raw` bytes as they are, then a line's text as read_line does (into
// dest + raw), as work-file lines are read back; kEnd when either part is
// missing. A line that lies whole in the buffer costs one search and one
// copy.
LineResult read_prefixed_line(TextReader& r, char* dest, int raw, int max, int& length);

// Reads a work-file line as read_prefixed_line does, but leaves a line that
// lies whole in the buffer where it is: `line` then points into the buffer,
// else at `spare` (room for `raw` + max + 3 bytes), where the line was
// copied. Either way the text is followed by CR LF, so that the line can be
// written on as it stands. `line` holds until the reader reads again.
LineResult next_prefixed_line(TextReader& r, char* spare, int raw, int max, const char*& line, int& length);

// One byte as text-mode reading returns it, or -1 at the end.
int read_byte(TextReader& r);

struct TextWriter {
  File file;
  char* buf = nullptr;
  size_t cap = 0;
  size_t len = 0;
  bool failed = false;
};

bool writer_open(TextWriter& w, const char* name, const char* mode, char* buf, size_t cap);
// The same over a stream opened elsewhere (binary, for writing).
void writer_adopt(TextWriter& w, std::FILE* f, char* buf, size_t cap);
// Writes through the buffer when it is full or the bytes do not fit.
void write_bytes_through(TextWriter& w, const char* data, size_t n);
// Inline, as it runs a few times for every line written.
inline void write_bytes(TextWriter& w, const char* data, size_t n) {
  if (w.len + n > w.cap) {
    write_bytes_through(w, data, n);
    return;
  }
  std::memcpy(w.buf + w.len, data, n);
  w.len += n;
}
void write_line_end(TextWriter& w);
// Flushes and closes; false when any write failed. With to_disk the bytes
// are on the disk when it returns true.
bool writer_close(TextWriter& w, bool to_disk = false);

// Size of the file in bytes, or -1.
long long file_size(std::FILE* f);

}  // namespace sortlib
