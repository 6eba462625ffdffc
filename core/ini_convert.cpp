/*
 * Checks the INI number syntax by hand, then lets strtod convert the text, with any D exponent
 * turned into E. ParseNumber underlies the conversions: the integer targets round its double and
 * check the range, ToSingle bounds it by FLT_MAX, and ToBoolean first tries the two words.
 */
#include "core/ini_convert.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "text/sjis.h"

namespace core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// [sign] digits [. digits] [E|D [sign] digits], at least one mantissa digit.
bool IsNumberSyntax(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t int_end = SkipDigits(text, at);
  std::size_t mantissa_digits = int_end - at;
  at = int_end;
  if (at < text.size() && text[at] == '.') {
    std::size_t frac_end = SkipDigits(text, at + 1);
    mantissa_digits += frac_end - at - 1;
    at = frac_end;
  }
  // A digit on either side of the point is enough, so ".5" and "5." pass, while "." and "+" alone
  // fail.
  if (mantissa_digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exp_end = SkipDigits(text, at);
    // An exponent mark needs digits after it, so "1E" and "1E+" fail.
    if (exp_end == at) return false;
    at = exp_end;
  }
  return at == text.size();
}

template <typename T>
std::optional<T> RoundedInRange(std::string_view text) {
  std::optional<double> value = ParseNumber(text);
  if (!value) return std::nullopt;
  // 2.5 becomes 2 and 3.5 becomes 4. Since the range is checked after rounding, 32767.4 fits
  // int16, but 32767.5 rounds to 32768 and fails.
  double rounded = std::nearbyint(*value);  // the default mode rounds halves to even
  if (rounded < std::numeric_limits<T>::min() ||
      rounded > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(rounded);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  text = sjis::TrimBlanks(text);
  // The syntax check comes first so that forms strtod would accept, such as hex, "inf" or "nan",
  // are refused, and strtod always consumes the whole text.
  if (!IsNumberSyntax(text)) return std::nullopt;
  std::string number(text);
  for (char& c : number)
    if (c == 'd' || c == 'D') c = 'E';
  double value = std::strtod(number.c_str(), nullptr);
  // A number too large for a double, such as "1E999", comes back infinite and is refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int16_t> ToInteger(std::string_view text) { return RoundedInRange<int16_t>(text); }
std::optional<int32_t> ToLong(std::string_view text) { return RoundedInRange<int32_t>(text); }

std::optional<float> ToSingle(std::string_view text) {
  std::optional<double> value = ParseNumber(text);
  // A finite double beyond float's range is refused instead of being cast to an infinite float.
  if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<bool> ToBoolean(std::string_view text) {
  std::string_view word = sjis::TrimBlanks(text);
  if (sjis::EqualsNoCase(word, "True")) return true;
  if (sjis::EqualsNoCase(word, "False")) return false;
  // Any nonzero number is True, so "0.0" is False and "-2" is True.
  std::optional<double> value = ParseNumber(text);
  if (!value) return std::nullopt;
  return *value != 0.0;
}

}  // namespace core
