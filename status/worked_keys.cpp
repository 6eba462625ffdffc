/*
 * Counts QSOs per band, mode and confirmed flag in one flat array, and rebuilds the key texts from
 * those counts on demand.
 */
#include "status/worked_keys.h"

namespace status {

void WorkedKeys::Add(int band, int mode, bool confirmed) {
  // Out-of-range bands or modes are dropped. Count uses the same check, so neither indexes outside
  // the array.
  if (band < 1 || band > vocab::kBandCount || mode < 1 || mode > vocab::kModeCount) return;
  ++counts_[Slot(band, mode, confirmed)];
}

int WorkedKeys::Count(int band, int mode, bool confirmed) const {
  if (band < 1 || band > vocab::kBandCount || mode < 1 || mode > vocab::kModeCount) return 0;
  return counts_[Slot(band, mode, confirmed)];
}

int WorkedKeys::Total() const {
  int total = 0;
  for (int count : counts_) total += count;
  return total;
}

std::vector<std::string> WorkedKeys::Texts() const {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(Total()));
  for (int band = 1; band <= vocab::kBandCount; ++band)
    for (int mode = 1; mode <= vocab::kModeCount; ++mode)
      for (bool confirmed : {false, true})
        if (int count = counts_[Slot(band, mode, confirmed)]; count > 0)
          keys.insert(keys.end(), count, vocab::BandCode(band) + vocab::ModeCode(mode) + (confirmed ? "1" : "0"));
  return keys;
}

}  // namespace status
