// Mode texts of the operator's own: Tovaro.ini's [Mode_groups] section adds
// texts to the built-in mode groups (PSK=FT8,FT4), so contacts made in modes
// newer than the built-in table are counted. The built-in table stays as it
// is; the texts added here count wherever a built-in text counts.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "core/vocabulary.h"

namespace vocab {

// The texts each group adds, by mode index - 1, trimmed, in file order.
struct ModeGroups {
  std::array<std::vector<std::string>, kModeCount> added;
  bool Empty() const;
};

struct ModeGroupsReading {
  ModeGroups groups;                 // what counts: the section without the texts refused
  std::vector<std::string> refused;  // the texts refused, in the order met
  std::string message;               // what the operator is told about them, "" when none
};

// Reads [Mode_groups] of the settings file `file`, every list whole however
// long. A text listed in two groups, or built in to another group than the
// one it is listed under, is refused alone: it is added to no group, the
// message names it with the two groups, and every other text counts.
ModeGroupsReading ReadModeGroups(const std::string& file,
                                 const core::ProfileApi& profile = core::SystemProfile());

// Mode group (1..6) of a trimmed mode text (exact, case-sensitive), or kNone:
// the built-in texts, then those `groups` add.
int ModeIndexOf(std::string_view mode_text, const ModeGroups& groups);
// The group name when the text has one, else the text itself.
std::string ModeGroupOrText(std::string_view mode_text, const ModeGroups& groups);

// One text that names the groups: equal exactly when the groups count the
// same texts (order and repeats within a group do not matter), empty for
// none. Texts are joined by "," and groups by ",,": no text holds a comma
// (the lists are split at it) and none is empty, so no two groupings give
// the same text.
std::string ModeGroupsStamp(const ModeGroups& groups);

// What the last successful build counted with, as recorded in the settings
// file beside the database stamp, read whole; "" when never recorded.
std::string BuiltModeGroupsStamp(const std::string& file,
                                 const core::ProfileApi& profile = core::SystemProfile());
// Records `groups` as what the status was built with. A file that never had
// groups is left untouched.
void RecordBuiltModeGroups(const ModeGroups& groups, const std::string& file,
                           const core::ProfileApi& profile = core::SystemProfile());
// The status files were built with other texts than `groups`.
bool ModeGroupsChanged(const ModeGroups& groups, const std::string& file,
                       const core::ProfileApi& profile = core::SystemProfile());

}  // namespace vocab
