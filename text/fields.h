// The comma-separated lines of the masters, lists, tables and status files:
// one splitter for all of them. The formats differ only in what a double
// quote means, so that is the one thing a caller chooses; blanks around a
// field are the caller's to trim, since a code or a label keeps its width.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace sjis {

enum class FieldQuotes {
  kPlain,      // a double quote is a character like any other; every comma splits
  kEnclosing,  // a field enclosed in double quotes may hold commas and doubled quotes, which are undone
  kDropped,    // every double quote is dropped; every comma splits
};

// The fields of a line. A line without a comma is one field, an empty line
// one empty field. Neither a comma nor a double quote can be the second byte
// of a double-byte character, but the walk goes by characters all the same.
inline std::vector<std::string> SplitFields(std::string_view line, FieldQuotes quotes) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t length = sjis::CharLength(line, i);
    const char c = line[i];
    std::string& field = fields.back();
    if (length == 2) {
      field.append(line.substr(i, 2));
    } else if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '"' && quotes == FieldQuotes::kDropped) {
      // left out
    } else if (c == '"' && quotes == FieldQuotes::kEnclosing && field.find_first_not_of(' ') == std::string::npos) {
      field.clear();  // blanks before an opening quote carry no meaning
      quoted = true;
    } else {
      field += c;
    }
    i += length;
  }
  return fields;
}

}  // namespace sjis
