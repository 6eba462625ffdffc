/*
 * Reads the operator's added mode texts from the settings file and answers which mode group a text
 * belongs to. ReadModeGroups first collects each group's trimmed, de-duplicated list. It then
 * checks every text against the built-in table and the other lists, and keeps only the texts no
 * other group claims. ModeIndexOf and ModeGroupOrText look at built-in texts before added ones.
 * ModeGroupsStamp reduces the groups to one order-free text. RecordBuiltModeGroups writes that
 * text after a build, and ModeGroupsChanged compares against it.
 */
#include "core/mode_groups.h"

#include <algorithm>

#include "core/ini_space.h"
#include "core/messages.h"
#include "core/names.h"
#include "text/sjis.h"

namespace vocab {
namespace {

using GroupLists = std::array<std::vector<std::string>, kModeCount>;

// Exact, case-sensitive comparison against every entry of the list.
bool Holds(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The group of a text that `groups` add, or kNone.
int AddedModeIndexOf(std::string_view mode_text, const ModeGroups& groups) {
  // Groups are numbered from 1 while the array is indexed from 0, hence mode - 1.
  for (int mode = 1; mode <= kModeCount; ++mode)
    if (Holds(groups.added[mode - 1], mode_text)) return mode;
  return kNone;
}

// Each group's texts as listed: trimmed as the settings file trims a value
// (so a text never changes when its stamp is read back), without empty
// pieces, repeats, or the group's own built-in texts, which add nothing.
GroupLists ListedTexts(const std::string& file, const core::ProfileApi& profile) {
  GroupLists listed;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const std::string value =
        core::ReadWholeProfileString(profile, names::kModeGroupsSection, ModeGroupName(mode), file);
    auto& texts = listed[mode - 1];
    for (std::string_view piece : sjis::Split(value, ',')) {
      const std::string text(core::TrimIniSpace(piece));
      if (!text.empty() && BuiltInModeIndexOf(text) != mode && !Holds(texts, text)) texts.push_back(text);
    }
  }
  return listed;
}

// The group other than `mode` that also claims the text: its built-in
// group, else the first other group that lists it; kNone when none does.
int OtherGroupOf(const GroupLists& listed, int mode, std::string_view text) {
  // ListedTexts already dropped texts built in to `mode` itself, so a built-in group found here is
  // always another group.
  if (const int built_in = BuiltInModeIndexOf(text); built_in != kNone) return built_in;
  for (int other = 1; other <= kModeCount; ++other)
    if (other != mode && Holds(listed[other - 1], text)) return other;
  return kNone;
}

}  // namespace

bool ModeGroups::Empty() const {
  return std::all_of(added.begin(), added.end(), [](const auto& texts) { return texts.empty(); });
}

// Groups are walked in index order and texts in file order, so refused and the message follow that
// order.
ModeGroupsReading ReadModeGroups(const std::string& file, const core::ProfileApi& profile) {
  const GroupLists listed = ListedTexts(file, profile);
  ModeGroupsReading reading;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    for (const std::string& text : listed[mode - 1]) {
      // Example: FT8 listed under groups 2 and 3. In group 2, OtherGroupOf finds 3 and the text is
      // refused. In group 3, it finds 2, but the text is already refused, so no second message is
      // written. FT8 ends up in neither group.
      const int other = OtherGroupOf(listed, mode, text);
      if (other == kNone) {
        reading.groups.added[mode - 1].push_back(text);
      } else if (!Holds(reading.refused, text)) {
        reading.refused.push_back(text);
        reading.message += msg::ModeGroupConflict(text, ModeGroupName(other), ModeGroupName(mode)) + "\n";
      }
    }
  }
  // The closing text is appended only when at least one conflict line was written.
  if (!reading.message.empty()) reading.message += msg::kModeGroupsRestCount;
  return reading;
}

// Built-in texts are checked first, so an added text never moves a built-in one to another group.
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
    // A copy, so sorting leaves the caller's lists in file order.
    std::vector<std::string> texts = groups.added[mode - 1];
    if (texts.empty()) continue;
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    // Example: group 1 adds FT8,FT4 and group 3 adds JS8. The stamp is
    // ModeGroupName(1)=FT4,FT8,,ModeGroupName(3)=JS8, and groups that add nothing are left out.
    stamp += stamp.empty() ? "" : ",,";
    stamp += ModeGroupName(mode);
    for (std::size_t i = 0; i < texts.size(); ++i) stamp += (i == 0 ? "=" : ",") + texts[i];
  }
  return stamp;
}

std::string BuiltModeGroupsStamp(const std::string& file, const core::ProfileApi& profile) {
  return core::ReadWholeProfileString(profile, names::kMainSection, names::kModeGroupsBuiltKey, file);
}

void RecordBuiltModeGroups(const ModeGroups& groups, const std::string& file, const core::ProfileApi& profile) {
  const std::string stamp = ModeGroupsStamp(groups);
  // Skipping the write leaves a file that never had groups unchanged. Once a stamp is recorded, an
  // empty stamp is written to clear it.
  if (stamp.empty() && BuiltModeGroupsStamp(file, profile).empty()) return;
  profile.WriteString(names::kMainSection, names::kModeGroupsBuiltKey, stamp.c_str(), file.c_str());
}

bool ModeGroupsChanged(const ModeGroups& groups, const std::string& file, const core::ProfileApi& profile) {
  // A stamp never recorded reads as "", which equals the stamp of empty groups, so no groups means
  // no change.
  return ModeGroupsStamp(groups) != BuiltModeGroupsStamp(file, profile);
}

}  // namespace vocab
