#include "tools/logtool/csv_records.h"

#include <fstream>
#include <sstream>

#include "substitute/database.h"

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
      } else if (c == '\0' || c == '\r' || c == '\n') {
        *error = "field " + std::to_string(f) + " holds a control character";
        return false;
      } else {
        text += c;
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

bool import_csv(const std::string& hdb_path, const std::string& csv_path, std::string* error) {
  std::ifstream in(csv_path, std::ios::binary);
  if (!in) {
    *error = csv_path + ": cannot open";
    return false;
  }
  hamlog::LogWriter writer;
  if (!writer.open(hdb_path, error)) return false;
  std::string line;
  Record record;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() && in.peek() == EOF) break;  // nothing after the last line end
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
