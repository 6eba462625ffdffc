// The band of a frequency text, as the export files it.
#pragma once
#include <string_view>

namespace confirm {

// Band index (1..16) of a frequency text in MHz, or vocab::kNone: the whole
// trimmed text read as a number, except that a text holding a "/" (two
// bands written at once) counts as 160. The same as
// vocab::BandIndexOf(vocab::FullValue(text)), only quicker for the plain
// decimals ("7.025", "14") a log is made of.
int FrequencyBand(std::string_view frequency);

}  // namespace confirm
