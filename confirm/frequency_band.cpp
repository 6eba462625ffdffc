/*
 * Maps a frequency text to a band index; any text holding a slash counts as 160.
 */
#include "confirm/frequency_band.h"

#include "core/vocabulary.h"

namespace confirm {

int FrequencyBand(std::string_view frequency) {
  if (frequency.find('/') != std::string_view::npos) frequency = "160";
  return vocab::BandIndexOf(vocab::FullValue(frequency));
}

}  // namespace confirm
