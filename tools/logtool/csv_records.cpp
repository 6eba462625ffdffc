#include "tools/logtool/csv_records.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "substitute/database.h"
#include "substitute/file_io.h"
#include "text/sjis.h"

namespace logtool {

using hamlog::kFieldCount;
using hamlog::Record;

std::string format_csv_line(const Record& record) {
  std::string line;
  for (int f = 1; f <= kFieldCount; ++f) {
    if (f > 1) line += ',';
    line += '"';
    for (char c : record.field[f]) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + "\r\n";
}

// Quote, comma and line-end bytes never occur inside a Shift-JIS character,
// so the line is scanned byte by byte.
bool parse_csv_line(std::string_view line, Record* record, std::string* error) {
  std::size_t pos = 0;
  for (int f = 1; f <= kFieldCount; ++f) {
    if (f > 1 && (pos >= line.size() || line[pos++] != ',')) {
      *error = "expected " + std::to_string(kFieldCount) + " fields, found " + std::to_string(f - 1);
      return false;
    }
    if (pos >= line.size() || line[pos++] != '"') {
      *error = "field " + std::to_string(f) + " does not start with a double quote";
      return false;
    }
    std::string& text = record->field[f];
    text.clear();
    for (;;) {
      if (pos >= line.size()) {
        *error = "field " + std::to_string(f) + " has no closing double quote";
        return false;
      }
      char c = line[pos++];
      if (c == '"' && pos < line.size() && line[pos] == '"') {
        text += '"';
        ++pos;
      } else if (c == '"') {
        break;
      } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
        // 0x1A ends a text file for Windows readers, line ends split a line.
        *error = "field " + std::to_string(f) + " holds a control character";
        return false;
      } else {
        text += c;
      }
    }
    for (std::size_t at = 0; at < text.size(); at += sjis::CharLength(text, at)) {
      const unsigned char lead = static_cast<unsigned char>(text[at]);
      if (sjis::IsLeadByte(lead) && (at + 1 == text.size() ||
                                     !sjis::IsTrailByte(static_cast<unsigned char>(text[at + 1])))) {
        *error = "field " + std::to_string(f) + " holds a lead byte without its second byte";
        return false;
      }
    }
  }
  if (pos != line.size()) {
    *error = "more than " + std::to_string(kFieldCount) + " fields";
    return false;
  }
  if (int f = hamlog::overlong_field(*record)) {
    *error = "field " + std::to_string(f) + " is longer than " + std::to_string(hamlog::kFieldWidth[f]) + " bytes";
    return false;
  }
  return true;
}

namespace {

// The whole of a plain file; false when it is none (a folder) or a read fails.
bool read_whole_file(const std::string& path, std::string* bytes) {
  hamlog::File f = hamlog::open_file(path, "rb");
  struct stat st;
  if (!f || fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  char buffer[1 << 16];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get())) bytes->append(buffer, got);
  return std::ferror(f.get()) == 0;
}

// The next line of `text` from `pos` without its line end; CR LF, LF and a
// lone CR each end a line, so every line is named by its number whatever
// the file's line ends.
bool next_line(std::string_view text, std::size_t& pos, std::string_view* line) {
  if (pos >= text.size()) return false;
  const std::size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    *line = text.substr(pos);
    pos = text.size();
    return true;
  }
  *line = text.substr(pos, end - pos);
  pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  return true;
}

}  // namespace

bool import_csv(const std::string& hdb_path, const std::string& csv_path, std::string* error) {
  std::string text;
  if (!read_whole_file(csv_path, &text)) {
    *error = csv_path + ": cannot open or read as a file";
    return false;
  }
  hamlog::LogWriter writer;
  if (!writer.open(hdb_path, error)) return false;
  Record record;
  std::string_view line;
  std::size_t pos = 0;
  for (long number = 1; next_line(text, pos, &line); ++number) {
    std::string why;
    if (!parse_csv_line(line, &record, &why)) {
      *error = csv_path + " line " + std::to_string(number) + ": " + why;
      return false;  // the writer removes what it wrote
    }
    if (!writer.add(record, error)) return false;
  }
  return writer.finish(error);
}

bool dump_csv(const std::string& hdb_path, std::FILE* out, std::string* error) {
  if (!hamlog::file_exists(hdb_path)) {
    *error = hdb_path + ": cannot open";
    return false;
  }
  bool written = true;
  bool read = hamlog::for_each_record(hdb_path, [&](int32_t, const Record& r) {
    std::string line = format_csv_line(r);
    written = written && std::fwrite(line.data(), 1, line.size(), out) == line.size();
  });
  if (!read || !written) *error = hdb_path + (read ? ": cannot write the output" : ": cannot read");
  return read && written;
}

}  // namespace logtool
