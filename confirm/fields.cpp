#include "confirm/fields.h"

#include <algorithm>

namespace confirm {

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    std::string& field = fields.back();
    if (quoted) {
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
    } else if (c == '"' && field.find_first_not_of(' ') == std::string::npos) {
      field.clear();  // blanks before an opening quote carry no meaning
      quoted = true;
    } else {
      field += c;
    }
  }
  return fields;
}

std::string_view Column(std::string_view text, std::size_t pos, std::size_t len) {
  if (pos == 0 || pos > text.size()) return {};
  return text.substr(pos - 1, len);
}

namespace {
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20; }
}  // namespace

bool HoldsControlByte(std::string_view text) { return std::any_of(text.begin(), text.end(), IsControlByte); }

std::string_view WithoutControlBytes(std::string_view text, std::string& room) {
  if (!HoldsControlByte(text)) return text;
  room.assign(text);
  std::replace_if(room.begin(), room.end(), IsControlByte, ' ');
  return room;
}

}  // namespace confirm
