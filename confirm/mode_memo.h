// The mode group of a mode text, remembered: a log uses a handful of mode
// texts, and matching one against every group's texts costs more than the
// rest of a record's classification.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/mode_groups.h"
#include "text/sjis.h"

namespace confirm {

class ModeMemo {
 public:
  // Without groups only the built-in texts count.
  ModeMemo() = default;
  // `groups` (not owned) outlive the memo.
  explicit ModeMemo(const vocab::ModeGroups& groups) : groups_(&groups) {}

  // vocab::ModeIndexOf of the trimmed text.
  int operator()(std::string_view text) {
    if (text.size() > sizeof(std::uint64_t)) return Group(text);
    // Up to eight bytes and the length name the text exactly.
    std::uint64_t key = 0;
    std::memcpy(&key, text.data(), text.size());
    Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull + text.size()) >> 58];
    if (slot.size != text.size() + 1 || slot.key != key)
      slot = {key, text.size() + 1, Group(text)};
    return slot.group;
  }

 private:
  int Group(std::string_view text) const {
    const std::string_view trimmed = sjis::TrimBlanks(text);
    return groups_ ? vocab::ModeIndexOf(trimmed, *groups_) : vocab::BuiltInModeIndexOf(trimmed);
  }
  const vocab::ModeGroups* groups_ = nullptr;
  struct Slot {
    std::uint64_t key = 0;
    std::size_t size = 0;  // length + 1; 0 while empty
    int group = 0;
  };
  std::array<Slot, 64> slots_{};  // one text per slot, the newest kept
};

}  // namespace confirm
