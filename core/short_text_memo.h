// Answers about short texts, remembered: a log repeats a handful of mode
// texts and QSL-mark texts over and over, and working an answer out again
// costs more than the rest of a record's classification.
#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <string_view>

namespace vocab {

// Remembers `Answer`s of texts of up to eight bytes, the newest one of each
// of 64 slots; longer texts are worked out every time. `work` gives the
// answer of a text it has not remembered.
template <typename Answer>
class ShortTextMemo {
 public:
  template <typename Work>
  Answer operator()(std::string_view text, const Work& work) {
    if (text.size() > sizeof(std::uint64_t)) return work(text);
    // Up to eight bytes and the length name the text exactly. Put together
    // byte by byte in a register: a few bytes copied into memory and read back
    // as one word wait for the copy to land, which costs more than the rest.
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      key |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull + text.size()) >> 58];
    if (slot.size != text.size() + 1 || slot.key != key) slot = {key, text.size() + 1, work(text)};
    return slot.answer;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::size_t size = 0;  // length + 1; 0 while empty
    Answer answer{};
  };
  std::array<Slot, 64> slots_{};
};

}  // namespace vocab
