// The worked keys of one call sign as counts: how many QSOs gave each band,
// mode and confirmed flag. A busy call has thousands of QSOs but at most a
// few hundred different keys, so the scan counts them and the grid is painted
// from the counts; the keys as texts ("05011" is a confirmed 14 MHz CW QSO)
// are made only when asked for.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace status {

class WorkedKeys {
 public:
  // `band` 1..kBandCount and `mode` 1..kModeCount; anything else is not
  // counted.
  void Add(int band, int mode, bool confirmed);
  int Count(int band, int mode, bool confirmed) const;
  // The QSOs counted.
  int Total() const;
  // One text per QSO counted, ascending: walking the counts in band, mode,
  // flag order gives ascending text order, because every part of a key has a
  // fixed width.
  std::vector<std::string> Texts() const;

 private:
  static int Slot(int band, int mode, bool confirmed) {
    return ((band - 1) * vocab::kModeCount + (mode - 1)) * 2 + (confirmed ? 1 : 0);
  }
  std::array<int, vocab::kBandCount * vocab::kModeCount * 2> counts_{};
};

}  // namespace status
