#include "sortlib/new_file.h"

#include <random>

#include "sortlib/platform.h"

namespace sortlib {
namespace {

// Two jobs that draw alike still do not clash: each name is made exclusively.
constexpr int kTries = 100;
constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::FILE* create_new_file(char* name, const NameTail& tail) {
  if (std::FILE* f = open_new_file(name)) return f;
  if (tail.count == 0 || !name_in_use(name)) return nullptr;
  // Only a clash draws: the seed is taken then, never for a job without one.
  std::minstd_rand draw(std::random_device{}());
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kCharacters) - 2);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    do {
      for (size_t i = 0; i < tail.count; ++i) name[tail.at + i] = kCharacters[pick(draw)];
    } while (tail.acceptable != nullptr && !tail.acceptable(name + tail.at, tail.count));
    if (std::FILE* f = open_new_file(name)) return f;
    if (!name_in_use(name)) return nullptr;
  }
  return nullptr;
}

}  // namespace sortlib
