#include "core/settings.h"

#include <array>
#include <string>

#include "text/sjis.h"
#include "core/names.h"

namespace {

using names::kMainSection;

enum class WriteRule { AsHeld, Trimmed, NotBlankOnly, Empty };

struct Setting {
  const char* section;
  const char* key;
  std::string SessionState::*member;  // nullptr: written empty, never read
  unsigned read_size;
  WriteRule rule;
};

// In the order of the file: a file written from scratch has this key order.
const Setting kSettings[] = {
    {names::kVersionSection, "version", &SessionState::version, 128, WriteRule::Trimmed},
    {kMainSection, "Hamlog_hdb_dir", &SessionState::hdb_path, 128, WriteRule::AsHeld},
    {kMainSection, "MakeDat", &SessionState::make_dat, 128, WriteRule::Trimmed},
    {kMainSection, "DX_cfm_disp_flag", nullptr, 0, WriteRule::Empty},
    {kMainSection, "wkd_cfm_disp_flag", &SessionState::wkd_cfm_disp_flag, 128, WriteRule::AsHeld},
    {kMainSection, "save_col_width_flag", &SessionState::save_col_width_flag, 128, WriteRule::AsHeld},
    {kMainSection, "auto_col_width_flag", &SessionState::auto_col_width_flag, 128, WriteRule::AsHeld},
    {kMainSection, "grid2_col_width_data", &SessionState::grid2_col_width_data, 256,
     WriteRule::NotBlankOnly},
    {kMainSection, "top_of_entity_flag", &SessionState::top_of_entity_flag, 256, WriteRule::AsHeld},
    {kMainSection, "entity_search_color", &SessionState::entity_search_color, 256, WriteRule::AsHeld},
    {kMainSection, "col_search_color", &SessionState::col_search_color, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_Q_moji", &SessionState::qsl_q_moji, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_S_moji", &SessionState::qsl_s_moji, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_L_moji", &SessionState::qsl_l_moji, 256, WriteRule::AsHeld},
    {kMainSection, "DX_cfm_auto_flag", &SessionState::auto_flag, 256, WriteRule::AsHeld},
    {kMainSection, "hamlog_hdb_dir_FileDateTime_QSO", &SessionState::hdb_stamp, 128,
     WriteRule::AsHeld},
};

std::string SettingsPath(const SessionState& state) { return state.app_dir + names::kSettingsFile; }

}  // namespace

void LoadSettings(SessionState& state, const core::ProfileApi& profile) {
  const std::string file = SettingsPath(state);
  for (const Setting& setting : kSettings) {
    if (!setting.member) continue;
    state.*setting.member = core::ReadProfileString(profile, setting.section, setting.key, setting.read_size, file);
  }
}

bool SaveSettings(const SessionState& state, const core::ProfileApi& profile) {
  const std::string file = SettingsPath(state);
  bool all_written = true;
  for (const Setting& setting : kSettings) {
    std::string value;
    if (setting.member == &SessionState::version) {
      value = names::kVersion;
    } else if (setting.member) {
      value = state.*setting.member;
    }
    if (setting.rule == WriteRule::Trimmed) value = sjis::TrimBlanks(value);
    if (setting.rule == WriteRule::NotBlankOnly && sjis::IsBlank(value)) continue;
    all_written &= profile.WriteString(setting.section, setting.key, value.c_str(), file.c_str());
  }
  return all_written;
}
