/*
 * Reads a text buffer written by the library, never past kTextBufferSize bytes, even when no NUL
 * ends it.
 */
#include <cstring>

#include "core/host_binding.h"
#include "text/sjis.h"

namespace host {

std::string TextOf(const char* buffer, bool trim) {
  std::string_view text(buffer, strnlen(buffer, kTextBufferSize));
  return std::string(trim ? sjis::TrimBlanks(text) : text);
}

}  // namespace host
