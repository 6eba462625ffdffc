// One QSO record: fields 1 to 16 as text (Shift-JIS bytes), and its image in
// a fixed-size slot of the log file, so record N is found by arithmetic.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hamlog {

inline constexpr int kFieldCount = 16;

// Slot: one marker byte (' ' for a live record) followed by the fields, each
// NUL-padded to its width. A field that fills its width has no NUL.
inline constexpr std::array<int, kFieldCount + 1> kFieldWidth = {
    0,   // (fields count from 1)
    16,  // 1  call sign
    10,  // 2  date
    8,   // 3  time
    8,   // 4  report sent
    8,   // 5  report received
    12,  // 6  frequency (MHz)
    8,   // 7  mode
    6,   // 8  entity code
    12,  // 9
    3,   // 10 QSL marks
    24,  // 11 name
    48,  // 12 QTH
    64,  // 13 remarks 1
    64,  // 14 remarks 2
    4,   // 15
    4,   // 16 domestic/DX flag
};

constexpr int field_offset(int field) {
  int offset = 1;  // after the marker byte
  for (int f = 1; f < field; ++f) offset += kFieldWidth[f];
  return offset;
}

inline constexpr int kSlotSize = field_offset(kFieldCount + 1);
static_assert(kSlotSize == 300);

// The entity code is handed out blank-padded to this many characters.
inline constexpr int kCodeField = 8;
inline constexpr int kCodeWidth = 6;

struct Record {
  std::array<std::string, kFieldCount + 1> field;  // [0] unused
};

inline bool valid_field(int field) { return field >= 1 && field <= kFieldCount; }

// The text of a field as stored in a slot image (up to its first NUL).
std::string_view slot_field(const char* slot, int field);

// Stores `text` into a field of a slot image: cut at its first NUL and at the
// field width (never inside a double-byte character), NUL-padded.
void set_slot_field(char* slot, int field, std::string_view text);

void clear_slot(char* slot);
void encode_slot(const Record& record, char* slot);
Record decode_slot(const char* slot);

// The first field whose text does not fit its width, 0 when all fit.
int overlong_field(const Record& record);

}  // namespace hamlog
