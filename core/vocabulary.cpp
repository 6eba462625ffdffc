#include "core/vocabulary.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "text/sjis.h"

namespace vocab {
namespace {

struct BandRange {
  double lower;
  double upper;
  const char* label;
};

constexpr std::array<BandRange, kBandCount> kBands = {{
    {1, 2, "   1.9"},       {3, 4, "   3.5"},     {7, 8, "    7"},
    {10, 11, "   10"},      {14, 15, "   14"},    {18, 19, "   18"},
    {21, 22, "   21"},      {24, 25, "   24"},    {28, 30, "   28"},
    {50, 56, "   50"},      {144, 150, "  144"},  {430, 441, "  430"},
    {1200, 1301, " 1200"},  {2400, 2451, " 2400"}, {5600, 5851, " 5600"},
    {10000, 10501, ""},
}};

struct ModeGroup {
  const char* name;
  const char* label;
  std::array<std::string_view, 5> texts;  // unused ones empty
};

constexpr std::array<ModeGroup, kModeCount> kModes = {{
    {"CW", "   CW", {"CW", "A1", "A1A"}},
    {"SSB", "   SSB", {"SSB", "A3J", "J3E"}},
    {"RTTY", "  RTTY", {"RTTY", "RTY", "TTY", "F1", "F1D"}},
    {"FM", "   FM", {"FM", "F3", "F3E"}},
    {"PSK", "  PSK", {"PSK", "PSK3", "PSK31", "G1B"}},
    {"SSTV", "  SSTV", {"SSTV", "STV", "A5J", "J3F"}},
}};

bool IsIgnoredSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Band and mode codes are two digits: made directly, because a lookup lists
// every key of a busy call and formatting each one cost more than reading it.
std::string TwoDigits(int n) {
  if (n >= 0 && n <= 99) return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// Walks the longest leading decimal number of a text (a sign first, digits,
// one point; blanks, tabs and line feeds ignored), handing each of its
// characters to `take`, which returns false to stop early.
template <typename Take>
void WalkLeadingNumber(std::string_view text, Take take) {
  bool started = false, seen_point = false;
  for (char c : text) {
    if (IsIgnoredSpace(c)) continue;
    const bool sign = (c == '+' || c == '-') && !started;
    const bool point = c == '.' && !seen_point;
    if (!sign && !point && !(c >= '0' && c <= '9')) return;
    seen_point = seen_point || point;
    started = true;
    if (!take(c)) return;
  }
}

// A decimal of up to 15 significant digits and 22 decimals is read in one
// pass: digits / 10^decimals is then the correctly rounded value (both are
// exact doubles and one division rounds once), so the frequencies of a whole
// log are read without building a string or calling strtod. (Where doubles
// are worked in the x87 unit's longer format the last bit may differ from
// strtod's; no band limit is that close to a frequency of 15 digits.)
struct ShortDecimal {
  std::uint64_t digits = 0;
  int significant = 0, decimals = 0;
  bool negative = false, seen_digit = false, seen_point = false, fits = true;

  explicit ShortDecimal(std::string_view text) {
    WalkLeadingNumber(text, [this](char c) {
      if (c == '+' || c == '-') {
        negative = c == '-';
      } else if (c == '.') {
        seen_point = true;
      } else {
        if (digits != 0 || c != '0') ++significant;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        seen_digit = true;
        if (seen_point) ++decimals;
        fits = significant <= 15 && decimals <= 22;
      }
      return fits;
    });
  }

  double Value() const {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
  }
};

}  // namespace

double NumericValue(std::string_view text) {
  const ShortDecimal number(text);
  if (number.fits) return number.seen_digit ? number.Value() : 0.0;
  std::string characters;
  WalkLeadingNumber(text, [&characters](char c) {
    characters += c;
    return true;
  });
  return std::strtod(characters.c_str(), nullptr);
}

int BandIndexOf(double mhz) {
  for (int i = 0; i < kBandCount; ++i)
    if (kBands[i].lower <= mhz && mhz <= kBands[i].upper) return i + 1;
  return kNone;
}

namespace {

// The value of digits with at most one point and nothing else, as
// NumericValue reads them, in one pass that does nothing else; false for any
// other text (signs, inner blanks, units, more digits than a double holds
// exactly), which is left to NumericValue. The frequencies of a log are such
// texts, and the export and the scan of a call read thousands of them.
bool PlainDecimal(std::string_view text, double& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr std::size_t kExactDigits = 15;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  // Unsigned arithmetic may wrap on a long text; such a text is refused below.
  std::uint64_t mantissa = 0;
  std::size_t at = 0;
  for (; at < text.size() && is_digit(text[at]); ++at)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
  std::size_t digits = at, decimals = 0;
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && is_digit(text[at]); ++at, ++decimals)
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  digits += decimals;
  if (at != text.size() || digits == 0 || digits > kExactDigits) return false;
  value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  return true;
}

}  // namespace

double FullValue(std::string_view frequency) {
  const std::string_view text = sjis::TrimBlanks(frequency);
  double value;
  return PlainDecimal(text, value) ? value : NumericValue(text);
}

double IntegerPart(std::string_view frequency) {
  std::string_view text = sjis::TrimBlanks(frequency);
  return NumericValue(text.substr(0, sjis::FindChar(text, '.')));
}

std::string BandCode(int band_index) {
  return band_index >= 1 && band_index <= kBandCount ? TwoDigits(band_index) : TwoDigits(kNone);
}

const char* BandRowLabel(int band_index) {
  return band_index >= 1 && band_index <= kGridBandCount ? kBands[band_index - 1].label : "";
}

int BuiltInModeIndexOf(std::string_view mode_text) {
  for (int i = 0; i < kModeCount; ++i)
    for (std::string_view text : kModes[i].texts)
      if (!text.empty() && mode_text == text) return i + 1;
  return kNone;
}

const char* ModeGroupName(int mode_index) {
  return mode_index >= 1 && mode_index <= kModeCount ? kModes[mode_index - 1].name : "";
}

std::string ModeCode(int mode_index) {
  return mode_index >= 1 && mode_index <= kModeCount ? TwoDigits(mode_index) : TwoDigits(kNone);
}

const char* ModeColumnLabel(int mode_index) {
  return mode_index >= 1 && mode_index <= kModeCount ? kModes[mode_index - 1].label : "";
}

bool IsDxCode(std::string_view entity_code) {
  return NumericValue(entity_code.substr(0, 1)) > 4;
}

bool IsMarkCaught(const SkipMarks& skip, std::string_view marks, int position, ShortMarks padding) {
  const std::string* sets[] = {&skip.route, &skip.issued, &skip.received};
  if (position < 1 || position > 3) return false;
  const std::string& set = *sets[position - 1];
  if (set.empty()) return false;
  std::string_view mark = sjis::CharAt(marks, static_cast<std::size_t>(position));
  if (mark.empty()) {
    if (padding == ShortMarks::kEmpty) return true;
    mark = " ";
  }
  return sjis::ContainsChar(set, mark);
}

bool IsConfirmed(std::string_view marks) { return !sjis::TrimBlanks(sjis::CharAt(marks, 3)).empty(); }

QslReading ReadQslMarks(const SkipMarks& skip, std::string_view marks, ShortMarks padding) {
  QslReading reading;
  // Most operators set no skip marks: then no position needs looking at.
  const bool skips = !skip.route.empty() || !skip.issued.empty() || !skip.received.empty();
  for (int position = 1; skips && position <= 3; ++position)
    reading.caught = reading.caught || IsMarkCaught(skip, marks, position, padding);
  reading.confirmed = IsConfirmed(marks);
  return reading;
}

}  // namespace vocab
