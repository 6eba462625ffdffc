// The band of a frequency text, as the export files it.
#pragma once
#include <string_view>

namespace confirm {

// Band index (1..16) of a frequency text in MHz, or vocab::kNone: the whole
// trimmed text read as a number, except that a text holding a "/" (two
// bands written at once) counts as 160.
int FrequencyBand(std::string_view frequency);

}  // namespace confirm
