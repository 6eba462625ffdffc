// The mode group of a mode text, remembered (matching a text against every
// group's texts is the dearest part of classifying a record).
#pragma once
#include <string_view>

#include "core/mode_groups.h"
#include "core/short_text_memo.h"
#include "text/sjis.h"

namespace vocab {

class ModeMemo {
 public:
  // Without groups only the built-in texts count.
  ModeMemo() = default;
  // `groups` (not owned) outlive the memo.
  explicit ModeMemo(const ModeGroups& groups) : groups_(&groups) {}

  // ModeIndexOf of the trimmed text.
  int operator()(std::string_view text) {
    return memo_(text, [this](std::string_view t) { return Group(t); });
  }

 private:
  int Group(std::string_view text) const {
    const std::string_view trimmed = sjis::TrimBlanks(text);
    return groups_ ? ModeIndexOf(trimmed, *groups_) : BuiltInModeIndexOf(trimmed);
  }
  const ModeGroups* groups_ = nullptr;
  ShortTextMemo<int> memo_;
};

}  // namespace vocab
