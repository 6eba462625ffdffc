#include "status/worked_key_paint.h"

#include <string_view>

namespace status {
namespace {

// `band` 1..kGridBandCount, `mode` 1..kModeCount.
void PaintKey(int band, int mode, bool confirmed, StatusGrid& grid) {
  GridCell& cell = grid.At(band, mode);
  cell.text = vocab::ModeColumnLabel(mode);
  cell.fore = confirmed ? kConfirmedText : kWorkedText;
  cell.back = kOwnCallBack;
}

}  // namespace

void PaintWorkedKeys(const WorkedKeys& worked_keys, StatusGrid& grid) {
  for (int band = 1; band <= vocab::kGridBandCount; ++band)
    for (int mode = 1; mode <= vocab::kModeCount; ++mode)
      for (bool confirmed : {false, true})
        if (worked_keys.Count(band, mode, confirmed) > 0) PaintKey(band, mode, confirmed, grid);
}

void PaintWorkedKeys(const std::vector<std::string>& worked_keys, StatusGrid& grid) {
  const std::string* previous = nullptr;
  for (const std::string& key : worked_keys) {
    // A list of a busy call repeats its keys thousands of times; painting a
    // key again right after itself changes nothing.
    if (previous && *previous == key) continue;
    previous = &key;
    if (key.size() < 5) continue;
    std::string_view text(key);
    double band = vocab::NumericValue(text.substr(0, 2));
    double mode = vocab::NumericValue(text.substr(2, 2));
    char flag = key[4];
    if (band < 1 || band > vocab::kGridBandCount || mode < 1 || mode > vocab::kModeCount) continue;
    if (flag != '0' && flag != '1') continue;
    PaintKey(static_cast<int>(band), static_cast<int>(mode), flag == '1', grid);
  }
}

}  // namespace status
