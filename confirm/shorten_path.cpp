#include "confirm/shorten_path.h"

#include "text/sjis.h"

namespace confirm {
namespace {

constexpr std::string_view kFolderGap = "...\\";
constexpr std::string_view kNameGap = "...";
constexpr std::string_view kIdeographicSpace = "\x81\x40";

// The shortest end of the text, starting on a character, of at most `max_bytes` bytes.
std::string_view LastBytes(std::string_view text, std::size_t max_bytes) {
  std::size_t at = 0;
  while (text.size() - at > max_bytes) at += sjis::CharLength(text, at);
  return text.substr(at);
}

// A blank in a label is easy to miss; an underscore shows where it is.
std::string ShowBlanks(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = sjis::CharLength(text, at);
    const std::string_view ch = text.substr(at, n);
    out += ch == " " || ch == kIdeographicSpace ? std::string_view("_") : ch;
    at += n;
  }
  return out;
}

}  // namespace

std::string ShortenPath(std::string_view path, std::size_t budget) {
  if (path.size() <= budget) return std::string(path);
  if (budget <= kNameGap.size()) return std::string(kNameGap.substr(0, budget));
  const std::size_t last_separator = sjis::FindLastChar(path, '\\');
  const std::string_view name =
      last_separator == sjis::kNoPos ? path : path.substr(last_separator + 1);
  std::string shown;
  if (kFolderGap.size() + name.size() <= budget) {
    shown = sjis::CutBytes(path, budget - kFolderGap.size() - name.size());
    shown += kFolderGap;
    shown += name;
  } else {
    shown = kNameGap;
    shown += LastBytes(name, budget - kNameGap.size());
  }
  return ShowBlanks(shown);
}

}  // namespace confirm
