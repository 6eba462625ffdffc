/*
 * The mode and the open list live in file-level variables. note_open drops the oldest entry once
 * kOpensKept are held, and take_opens hands over the list and resets both.
 */
#include "substitute/share_modes.h"

#include <utility>

namespace hamlog {
namespace {

int32_t g_mode = 0;
std::vector<OpenUnder> g_opens;

}  // namespace

void set_share_mode(int32_t mode) { g_mode = mode; }
int32_t share_mode() { return g_mode; }

void note_open(const char* path) {
  if (g_opens.size() == kOpensKept) g_opens.erase(g_opens.begin());
  g_opens.push_back({path ? path : "", g_mode});
}

std::vector<OpenUnder> take_opens() {
  g_mode = 0;
  return std::exchange(g_opens, {});
}

}  // namespace hamlog
