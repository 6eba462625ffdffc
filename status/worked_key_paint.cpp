#include "status/worked_key_paint.h"

#include <string_view>

namespace status {

void PaintWorkedKeys(const std::vector<std::string>& worked_keys, StatusGrid& grid) {
  const std::string* previous = nullptr;
  for (const std::string& key : worked_keys) {
    // A busy call repeats its keys thousands of times; painting a key again
    // right after itself changes nothing.
    if (previous && *previous == key) continue;
    previous = &key;
    if (key.size() < 5) continue;
    std::string_view text(key);
    double band = vocab::NumericValue(text.substr(0, 2));
    double mode = vocab::NumericValue(text.substr(2, 2));
    char flag = key[4];
    if (band < 1 || band > vocab::kGridBandCount || mode < 1 || mode > vocab::kModeCount) continue;
    if (flag != '0' && flag != '1') continue;
    GridCell& cell = grid.At(static_cast<int>(band), static_cast<int>(mode));
    cell.text = vocab::ModeColumnLabel(static_cast<int>(mode));
    cell.fore = flag == '1' ? kConfirmedText : kWorkedText;
    cell.back = kOwnCallBack;
  }
}

}  // namespace status
