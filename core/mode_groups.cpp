#include "core/mode_groups.h"

#include <algorithm>

#include "core/messages.h"
#include "core/names.h"
#include "text/sjis.h"

namespace vocab {
namespace {

// Room for a long list of texts in one key.
constexpr unsigned kGroupReadSize = 1024;
constexpr unsigned kStampReadSize = 1024;

// The group of a text that `groups` add, or kNone.
int AddedModeIndexOf(std::string_view mode_text, const ModeGroups& groups) {
  for (int mode = 1; mode <= kModeCount; ++mode)
    for (const std::string& text : groups.added[mode - 1])
      if (mode_text == text) return mode;
  return kNone;
}

// The group (other than `mode`) that already holds the text, or kNone.
int OtherGroupOf(const ModeGroups& groups, int mode, std::string_view text) {
  const int built_in = BuiltInModeIndexOf(text);
  if (built_in != kNone && built_in != mode) return built_in;
  for (int other = 1; other <= kModeCount; ++other) {
    const auto& added = groups.added[other - 1];
    if (other != mode && std::find(added.begin(), added.end(), text) != added.end()) return other;
  }
  return kNone;
}

}  // namespace

bool ModeGroups::Empty() const {
  return std::all_of(added.begin(), added.end(), [](const auto& texts) { return texts.empty(); });
}

ModeGroupsReading ReadModeGroups(const std::string& file, const core::ProfileApi& profile) {
  ModeGroupsReading reading;
  ModeGroups& groups = reading.groups;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const std::string value =
        core::ReadProfileString(profile, names::kModeGroupsSection, ModeGroupName(mode), kGroupReadSize, file);
    for (std::string_view piece : sjis::Split(value, ',')) {
      const std::string text(sjis::TrimBlanks(piece));
      auto& added = groups.added[mode - 1];
      // Already counted here (built in, or listed twice): nothing to add.
      if (text.empty() || BuiltInModeIndexOf(text) == mode ||
          std::find(added.begin(), added.end(), text) != added.end())
        continue;
      if (const int other = OtherGroupOf(groups, mode, text); other != kNone) {
        reading.conflict = text;
        reading.message = msg::ModeGroupConflict(text, ModeGroupName(other), ModeGroupName(mode));
        reading.groups = {};
        return reading;
      }
      added.push_back(text);
    }
  }
  return reading;
}

int ModeIndexOf(std::string_view mode_text, const ModeGroups& groups) {
  const int built_in = BuiltInModeIndexOf(mode_text);
  return built_in != kNone ? built_in : AddedModeIndexOf(mode_text, groups);
}

std::string ModeGroupOrText(std::string_view mode_text, const ModeGroups& groups) {
  const int mode = ModeIndexOf(mode_text, groups);
  return mode == kNone ? std::string(mode_text) : ModeGroupName(mode);
}

std::string ModeGroupsStamp(const ModeGroups& groups) {
  std::string stamp;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    std::vector<std::string> texts = groups.added[mode - 1];
    if (texts.empty()) continue;
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    stamp += stamp.empty() ? "" : ";";
    stamp += ModeGroupName(mode);
    for (std::size_t i = 0; i < texts.size(); ++i) stamp += (i == 0 ? "=" : ",") + texts[i];
  }
  return stamp;
}

std::string BuiltModeGroupsStamp(const std::string& file, const core::ProfileApi& profile) {
  return core::ReadProfileString(profile, names::kMainSection, names::kModeGroupsBuiltKey, kStampReadSize, file);
}

void RecordBuiltModeGroups(const ModeGroups& groups, const std::string& file, const core::ProfileApi& profile) {
  const std::string stamp = ModeGroupsStamp(groups);
  if (stamp.empty() && BuiltModeGroupsStamp(file, profile).empty()) return;
  profile.WriteString(names::kMainSection, names::kModeGroupsBuiltKey, stamp.c_str(), file.c_str());
}

bool ModeGroupsChanged(const ModeGroups& groups, const std::string& file, const core::ProfileApi& profile) {
  return ModeGroupsStamp(groups) != BuiltModeGroupsStamp(file, profile);
}

}  // namespace vocab
