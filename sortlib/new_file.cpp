#include "sortlib/new_file.h"

#include <random>

#include "sortlib/platform.h"

namespace sortlib {
namespace {

// Two jobs that draw alike still do not clash: each name is made exclusively.
constexpr int kTries = 100;
constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Opens `name` new; nullptr, with `taken` set, when something lies there.
// A name that refused the file but is free a moment later was taken by a
// file that went meanwhile (another job removes its work files as it
// merges): it is tried again. One that stays free refuses for another
// reason, such as a folder where no file may be made.
std::FILE* open_unless_taken(const char* name, bool& taken) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (std::FILE* f = open_new_file(name)) return f;
    taken = name_in_use(name);
    if (taken) return nullptr;
  }
  return nullptr;
}

}  // namespace

std::FILE* create_new_file(char* name, const NameTail& tail) {
  bool taken = false;
  if (std::FILE* f = open_unless_taken(name, taken)) return f;
  if (tail.count == 0 || !taken) return nullptr;
  // Only a clash draws: the seed is taken then, never for a job without one.
  std::minstd_rand draw(std::random_device{}());
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kCharacters) - 2);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    do {
      for (size_t i = 0; i < tail.count; ++i) name[tail.at + i] = kCharacters[pick(draw)];
    } while (tail.acceptable != nullptr && !tail.acceptable(name + tail.at, tail.count));
    if (std::FILE* f = open_unless_taken(name, taken)) return f;
    if (!taken) return nullptr;
  }
  return nullptr;
}

}  // namespace sortlib
