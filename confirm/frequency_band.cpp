#include "confirm/frequency_band.h"

#include <array>

#include "core/vocabulary.h"
#include "text/sjis.h"

namespace confirm {
namespace {

// A double holds every integer of up to 15 digits and every power of ten up
// to 1e22 exactly, so one division rounds once and gives the very double the
// library's number reading gives. Around the band limits (whole MHz) such a
// text is many units of the last place away from the limit, so no rounding
// of the division, however done, moves it across one.
constexpr int kExactDigits = 15;

constexpr std::array<double, kExactDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of digits with at most one point and nothing else; false for
// any other text (signs, inner blanks, units, too many digits).
bool PlainDecimal(std::string_view text, double& value) {
  long long mantissa = 0;
  int digits = 0, decimals = 0;
  bool seen_point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > kExactDigits) return false;
      mantissa = mantissa * 10 + (c - '0');
      decimals += seen_point;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  return true;
}

}  // namespace

int FrequencyBand(std::string_view frequency) {
  double mhz;
  if (PlainDecimal(sjis::TrimBlanks(frequency), mhz)) return vocab::BandIndexOf(mhz);  // holds no "/"
  if (frequency.find('/') != std::string_view::npos) frequency = "160";
  return vocab::BandIndexOf(vocab::FullValue(frequency));
}

}  // namespace confirm
