/*
 * Converts between Record text and the fixed slot image. Each field sits at field_offset with its
 * width from kFieldWidth and is NUL-padded, so decoding reads up to the first NUL or the full
 * width. Storing cuts at a NUL and at the width through sjis::CutBytes, and overlong_field uses
 * the same test to spot text that storing would shorten.
 */
#include "substitute/record.h"

#include <cstring>

#include "text/sjis.h"

namespace hamlog {

std::string_view slot_field(const char* slot, int field) {
  const char* start = slot + field_offset(field);
  const void* nul = std::memchr(start, '\0', kFieldWidth[field]);
  std::size_t length = nul ? static_cast<const char*>(nul) - start : kFieldWidth[field];
  return {start, length};
}

void set_slot_field(char* slot, int field, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::size_t length = sjis::CutBytes(text, kFieldWidth[field]).size();
  char* start = slot + field_offset(field);
  std::memset(start, 0, kFieldWidth[field]);
  std::memcpy(start, text.data(), length);
}

void clear_slot(char* slot) {
  std::memset(slot, 0, kSlotSize);
  // The marker ' ' flags a live record, and every field is left all NUL, that is, empty.
  slot[0] = ' ';
}

void encode_slot(const Record& record, char* slot) {
  clear_slot(slot);
  for (int f = 1; f <= kFieldCount; ++f) set_slot_field(slot, f, record.field[f]);
}

Record decode_slot(const char* slot) {
  Record record;
  for (int f = 1; f <= kFieldCount; ++f) record.field[f] = std::string(slot_field(slot, f));
  return record;
}

int overlong_field(const Record& record) {
  for (int f = 1; f <= kFieldCount; ++f) {
    const std::string& text = record.field[f];
    if (text.find('\0') != std::string::npos || sjis::CutBytes(text, kFieldWidth[f]).size() != text.size()) return f;
  }
  return 0;
}

}  // namespace hamlog
