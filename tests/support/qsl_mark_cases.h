// One table of QSL mark fields and skip sets, run against the vocabulary's
// mark rule and against both of its readers: the index scan pads a short
// field with blanks, the export reads a missing mark as an empty character.
//
// Double-byte marks whose trail byte is an ASCII byte: ソ (83 5C, a
// backslash) and ポ (83 7C, a vertical bar).
#pragma once
#include <vector>

#include "core/vocabulary.h"

namespace test {

// What a reader makes of a QSO with these marks.
inline constexpr const char* kLeftOut = "";
inline constexpr const char* kWorked = "0";
inline constexpr const char* kConfirmed = "1";

struct QslMarkCase {
  const char* what;
  const char* marks;
  vocab::SkipMarks skip;  // QSL_Q_moji, QSL_S_moji, QSL_L_moji
  const char* scan;       // blank-padded
  const char* exported;   // a missing mark is empty
};

inline const std::vector<QslMarkCase>& QslMarkCases() {
  static const std::vector<QslMarkCase> cases = {
      {"received mark confirms", "J *", {}, kConfirmed, kConfirmed},
      {"blank received mark does not", "J  ", {}, kWorked, kWorked},
      {"empty field, no sets", "", {}, kWorked, kWorked},
      {"a mark after the third is not looked at", "J *X", {"", "", "X"}, kConfirmed, kConfirmed},
      {"route set", "J *", {"J", "", ""}, kLeftOut, kLeftOut},
      {"issued set", "JN*", {"", "NX", ""}, kLeftOut, kLeftOut},
      {"received set", "J *", {"", "", "*"}, kLeftOut, kLeftOut},
      {"each set looks at its own position only", "JN*", {"*", "J", "N"}, kConfirmed, kConfirmed},
      {"sets are case-sensitive", "j *", {"J", "", ""}, kConfirmed, kConfirmed},
      {"a blank mark caught by a set holding a blank", "JN ", {"", "", " "}, kLeftOut, kLeftOut},
      // Short fields: the two readers' own rules.
      {"short field, a set without a blank", "J", {"", "N", ""}, kWorked, kLeftOut},
      {"short field, a set holding a blank", "J", {"", " ", ""}, kLeftOut, kLeftOut},
      {"empty field, route set", "", {"J", "", ""}, kWorked, kLeftOut},
      {"two marks, received set", "JN", {"", "", "*"}, kWorked, kLeftOut},
      // Double-byte marks are one character each.
      {"a double-byte route mark moves the asterisk to position 2", "\x83\x5C*", {"", "*", ""}, kLeftOut,
       kLeftOut},
      {"two characters are not confirmed", "\x83\x5C*", {}, kWorked, kWorked},
      {"a 5C trail byte is no backslash mark", "\x83\x5C*", {"\\", "\\", ""}, kWorked, kWorked},
      {"a double-byte received mark confirms", "J \x83\x5C", {"", "", "\\"}, kConfirmed, kConfirmed},
      {"a double-byte received mark in its set", "J \x83\x5C", {"", "", "N\x83\x5C"}, kLeftOut, kLeftOut},
      {"a 7C trail byte is no bar mark", "\x83\x7CN*", {"|", "", ""}, kConfirmed, kConfirmed},
      {"a double-byte route mark in its set", "\x83\x7CN*", {"\x83\x7C", "", ""}, kLeftOut, kLeftOut},
      {"a double-byte mark does not match its lead byte", "\x83\x7CN*", {"\x83", "", ""}, kConfirmed,
       kConfirmed},
      {"one double-byte mark is a short field", "\x95\x5C", {"", "\\", ""}, kWorked, kLeftOut},
  };
  return cases;
}

}  // namespace test
