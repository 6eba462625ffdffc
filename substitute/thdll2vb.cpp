// Thdll2Vb: field access on the record buffer that Hamlog50 fills.
#include <cstring>
#include <algorithm>
#include <string_view>

#include "substitute/host_calls.h"
#include "substitute/work_area.h"

using namespace hamlog;

// The entity code comes out blank-padded to its full width.
int32_t HOST_CALL ThwString(char* destination, void* record_buffer, int16_t field) {
  if (!destination) return -1;
  // Emptied first so that a caller which ignores the -1 still sees an empty string.
  destination[0] = '\0';
  if (!area::is_open(record_buffer, area::kRecordMagic) || !valid_field(field)) return -1;
  const std::string_view text = slot_field(area::slot(record_buffer), field);
  // Cut to leave room for the terminating NUL within host::kTextBufferSize.
  std::size_t length = std::min<std::size_t>(text.size(), host::kTextBufferSize - 1);
  std::memcpy(destination, text.data(), length);
  // An entity code "12" becomes "12    " with length 6, while a code already 6 bytes long is left
  // as it is.
  if (field == kCodeField && length < kCodeWidth) {
    std::memset(destination + length, ' ', kCodeWidth - length);
    length = kCodeWidth;
  }
  destination[length] = '\0';
  return static_cast<int32_t>(length);
}

int32_t HOST_CALL SetThBuffer(void* record_buffer, const char* text, int16_t field) {
  if (!area::is_open(record_buffer, area::kRecordMagic) || !valid_field(field)) return -1;
  // A null text clears the field, which is stored as empty.
  set_slot_field(area::slot(record_buffer), field, text ? text : "");
  return 0;
}
