// QSO records for the substitute logbook in the window tests: the fields the
// status lookup, the export and the index scan read, the others plain.
#pragma once
#include "substitute/record.h"

namespace test {

inline constexpr const char* kAustraliaCode = "776A";

inline hamlog::Record Qso(const char* call, const char* freq, const char* mode, const char* qsl,
                          const char* code = kAustraliaCode) {
  hamlog::Record r;
  r.field[1] = call;
  r.field[2] = "24/05/06";
  r.field[3] = "10:20J";
  r.field[6] = freq;
  r.field[7] = mode;
  r.field[8] = code;
  r.field[10] = qsl;
  return r;
}

}  // namespace test
