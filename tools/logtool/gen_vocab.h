#pragma once
// What generated QSOs are made of: bands with their usual segments, modes
// with their reports, QSL routes, names and places. Weighted picks.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace logtool::vocab {

using Rng = std::mt19937_64;

template <typename T>
struct Weighted {
  T value;
  int weight;
};

template <typename T>
const T& pick(Rng& rng, const std::vector<Weighted<T>>& table) {
  int total = 0;
  for (const auto& item : table) total += item.weight;
  int r = std::uniform_int_distribution<int>(0, total - 1)(rng);
  for (const auto& item : table)
    if ((r -= item.weight) < 0) return item.value;
  return table.back().value;
}

template <typename T>
const T& pick(Rng& rng, const std::vector<T>& list) {
  return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
}

struct Segment {
  double low, high;  // MHz
  const char* short_text;  // how an old log writes the band alone, "" when never
};

// Domestic and DX QSOs favour different bands; a few frequencies lie
// outside every band (135 kHz, 472 kHz, 4.630 MHz, 60 m, 4 m).
const std::vector<Weighted<Segment>>& ja_segments();
const std::vector<Weighted<Segment>>& dx_segments();

struct Mode {
  const char* text;
  const char* report;  // "599" style, "59" style or "-10" style ("dB")
  bool vhf_only;
  int since = 0;  // first year the mode was in use
};
const std::vector<Weighted<Mode>>& modes();

const std::vector<std::string>& ja_names();
const std::vector<std::string>& dx_names();
const std::vector<std::string>& prefectures();  // index 0 = prefecture 01
const std::vector<Weighted<std::string>>& remarks();

// The call area (0-9) of a prefecture number 1-47.
int prefecture_area(int prefecture);

}  // namespace logtool::vocab
