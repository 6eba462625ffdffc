#include <cstring>

#include "host_binding.h"
#include "sjis_text.h"

namespace host {

std::string TextOf(const char* buffer, bool trim) {
  std::string_view text(buffer, strnlen(buffer, kTextBufferSize));
  return std::string(trim ? core::TrimBlanks(text) : text);
}

WorkAreas& Work() {
  static WorkAreas areas{};
  return areas;
}

}  // namespace host
