// Conversions of INI texts into typed values, with the rules of the typed
// checks of CIniFile: a number may be surrounded by blanks and signed, may
// have a fraction and an exponent, and whole-number targets round exact
// halves to the even neighbour. Thousands separators, currency signs and
// hexadecimal or octal notations are not numbers here.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

std::optional<double> ParseNumber(std::string_view text);
std::optional<int16_t> ToInteger(std::string_view text);
std::optional<int32_t> ToLong(std::string_view text);
std::optional<float> ToSingle(std::string_view text);
// "True" or "False" in any case, or a number (zero is False).
std::optional<bool> ToBoolean(std::string_view text);

}  // namespace core
