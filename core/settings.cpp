/*
 * Moves the settings of Tovaro.ini between the file and a Settings record through one table,
 * kSettings. Each row names a key's section, the Settings field or SettingFlag it feeds, the size
 * passed when reading and how it is written. LoadSettings and SaveSettings both walk that table in
 * order, so adding a row adds the key to both, and every profile call goes through the ProfileApi
 * passed in.
 */
#include "core/settings.h"

#include <array>
#include <string>

#include "text/sjis.h"
#include "core/names.h"

namespace {

using names::kMainSection;

// How SaveSettings turns a held value into the written text: AsHeld writes it unchanged, Trimmed
// strips leading and trailing blanks, and NotBlankOnly leaves the key as the file had it when the
// value is blank. Empty marks a row with no field, so the written value stays empty.
enum class WriteRule { AsHeld, Trimmed, NotBlankOnly, Empty };

// One row of the table; member and flag are pointers to members, so a single loop can read and
// write any field of a Settings.
struct Setting {
  const char* section;
  const char* key;
  std::string core::Settings::*member;  // nullptr (and no flag): written empty, never read
  // The size handed to ReadProfileString for this key; it goes unused on rows that are never read.
  unsigned read_size;
  WriteRule rule;
  // When set, the row reads and writes the flag's stored text, and member stays nullptr.
  core::SettingFlag core::Settings::*flag = nullptr;  // a flag's text instead of member
};

// In the order of the file: a file written from scratch has this key order.
const Setting kSettings[] = {
    {names::kVersionSection, "version", &core::Settings::version, 128, WriteRule::Trimmed},
    {kMainSection, "Hamlog_hdb_dir", &core::Settings::hdb_path, 128, WriteRule::AsHeld},
    {kMainSection, "MakeDat", nullptr, 128, WriteRule::Trimmed, &core::Settings::make_dat},
    {kMainSection, "DX_cfm_disp_flag", nullptr, 0, WriteRule::Empty},
    {kMainSection, "wkd_cfm_disp_flag", &core::Settings::wkd_cfm_disp_flag, 128, WriteRule::AsHeld},
    {kMainSection, "save_col_width_flag", &core::Settings::save_col_width_flag, 128, WriteRule::AsHeld},
    {kMainSection, "auto_col_width_flag", &core::Settings::auto_col_width_flag, 128, WriteRule::AsHeld},
    {kMainSection, "grid2_col_width_data", &core::Settings::grid2_col_width_data, 256,
     WriteRule::NotBlankOnly},
    {kMainSection, "top_of_entity_flag", &core::Settings::top_of_entity_flag, 256, WriteRule::AsHeld},
    {kMainSection, "entity_search_color", &core::Settings::entity_search_color, 256, WriteRule::AsHeld},
    {kMainSection, "col_search_color", &core::Settings::col_search_color, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_Q_moji", &core::Settings::qsl_q_moji, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_S_moji", &core::Settings::qsl_s_moji, 256, WriteRule::AsHeld},
    {kMainSection, "QSL_L_moji", &core::Settings::qsl_l_moji, 256, WriteRule::AsHeld},
    {kMainSection, "DX_cfm_auto_flag", nullptr, 256, WriteRule::AsHeld, &core::Settings::auto_flag},
    {kMainSection, "hamlog_hdb_dir_FileDateTime_QSO", &core::Settings::hdb_stamp, 128,
     WriteRule::AsHeld},
};

// Nothing is inserted between folder and file name, so app_dir must already end in a backslash.
std::string SettingsPath(const std::string& app_dir) { return app_dir + names::kSettingsFile; }

}  // namespace

namespace core {

void LoadSettings(const std::string& app_dir, Settings& settings, const ProfileApi& profile) {
  const std::string file = SettingsPath(app_dir);
  for (const Setting& setting : kSettings) {
    // Rows with neither a field nor a flag are skipped, so DX_cfm_disp_flag is only ever written,
    // never read.
    if (!setting.member && !setting.flag) continue;
    std::string text = core::ReadProfileString(profile, setting.section, setting.key, setting.read_size, file);
    // A flag takes the text as read rather than a bool, so a value such as "2" is written back
    // unchanged until Set is called.
    if (setting.flag) {
      (settings.*setting.flag).TakeStoredText(std::move(text));
    } else {
      settings.*setting.member = std::move(text);
    }
  }
}

bool SaveSettings(const std::string& app_dir, const Settings& settings, const ProfileApi& profile) {
  const std::string file = SettingsPath(app_dir);
  bool all_written = true;
  for (const Setting& setting : kSettings) {
    std::string value;
    // The version row always writes names::kVersion, whatever the held version field says.
    if (setting.member == &core::Settings::version) {
      value = names::kVersion;
    } else if (setting.flag) {
      value = (settings.*setting.flag).StoredText();
    } else if (setting.member) {
      value = settings.*setting.member;
    }
    // Example: a MakeDat text of " 1 " is written as "1", and a grid2_col_width_data of "   " is
    // not written, so the file keeps what it held.
    if (setting.rule == WriteRule::Trimmed) value = sjis::TrimBlanks(value);
    if (setting.rule == WriteRule::NotBlankOnly && sjis::IsBlank(value)) continue;
    // The &= collects failures without stopping the loop, so the remaining keys are still written
    // and the result is false if any one write failed.
    all_written &= profile.WriteString(setting.section, setting.key, value.c_str(), file.c_str());
  }
  return all_written;
}

}  // namespace core
