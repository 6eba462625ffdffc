// The words every part that looks at a contact speaks: record fields, bands,
// mode groups, entity code kinds and QSL marks.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vocab {

// QSO record fields as the logbook library numbers them.
enum Field : short {
  kCall = 1,
  kDate = 2,
  kTime = 3,
  kFrequency = 6,
  kMode = 7,
  kEntityCode = 8,
  kQslMarks = 10,
  kDomesticFlag = 16,
};
inline constexpr int kFirstField = 1;
inline constexpr int kLastReadField = 14;

// Band and mode indexes 1..16 and 1..6; this one marks "outside the vocabulary".
inline constexpr int kNone = 99;
inline constexpr int kBandCount = 16;
inline constexpr int kGridBandCount = 15;  // band 16 has a code but no grid row
inline constexpr int kModeCount = 6;

// The numeric value of a text: blanks, tabs and line feeds are ignored, the
// longest leading decimal number (sign, digits, one point) is read, and a
// text that does not begin with a number is 0.
double NumericValue(std::string_view text);

// Band index (1..16) of a frequency in MHz, or kNone.
int BandIndexOf(double mhz);
// The two ways of reading a frequency text.
double FullValue(std::string_view frequency);    // the whole trimmed text
double IntegerPart(std::string_view frequency);  // the trimmed text up to its first "."
std::string BandCode(int band_index);            // "01".."16", "99"
const char* BandRowLabel(int band_index);        // grid row label, bands 1..15; "" otherwise

// Mode group (1..6) of a trimmed mode text (exact, case-sensitive) in the
// built-in table, or kNone. ModeIndexOf (core/mode_groups.h) adds the texts
// the operator added.
int BuiltInModeIndexOf(std::string_view mode_text);
const char* ModeGroupName(int mode_index);  // "CW".."SSTV"; "" for kNone
std::string ModeCode(int mode_index);       // "01".."06", "99"
const char* ModeColumnLabel(int mode_index);

// A code is a DX entity code when its first character's value is above 4.
bool IsDxCode(std::string_view entity_code);

// DX entity or domestic area: which list, status table, special table,
// lookup and mark apply. The values index what is kept once per kind.
enum class EntityKind { kDx = 0, kJa = 1 };
inline constexpr std::size_t kEntityKindCount = 2;
inline constexpr std::size_t IndexOf(EntityKind kind) { return static_cast<std::size_t>(kind); }
inline EntityKind EntityKindOf(std::string_view entity_code) {
  return IsDxCode(entity_code) ? EntityKind::kDx : EntityKind::kJa;
}
// The width of the library's entity code field: codes in the QSO lists and
// the status files are blank-padded to it.
inline constexpr std::size_t kCodeWidth = 6;

// QSL marks: field 10 holds the route, issued and received mark as its
// characters 1, 2 and 3. Characters, not bytes: a double-byte mark such as
// ソ (83 5C) is one mark, and its trail byte is no mark of its own.

// The three sets of mark characters whose QSOs are left out.
struct SkipMarks {
  std::string route;     // QSL_Q_moji
  std::string issued;    // QSL_S_moji
  std::string received;  // QSL_L_moji
};

// What a position beyond the end of a short mark field reads as: the index
// scan pads the field with blanks, so only a set holding a blank catches it;
// the export takes an empty character, which every non-empty set catches.
enum class ShortMarks { kBlank, kEmpty };

// Whether the mark at position 1 (route), 2 (issued) or 3 (received) is in
// the skip set of its position; an empty set catches nothing.
bool IsMarkCaught(const SkipMarks& skip, std::string_view marks, int position, ShortMarks padding);

// Confirmed: the received mark is there and is not a blank.
bool IsConfirmed(std::string_view marks);

struct QslReading {
  bool caught = false;     // at any position: the QSO is left out
  bool confirmed = false;
};
QslReading ReadQslMarks(const SkipMarks& skip, std::string_view marks, ShortMarks padding);

}  // namespace vocab
