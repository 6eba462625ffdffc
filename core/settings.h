// Tovaro.ini: the options and the remembered logbook database. The values
// stay the texts the file holds, since the rules that read them compare and
// store those texts; they move between the file and memory all at once.
#pragma once
#include <string>

#include "core/profile.h"

namespace core {

struct Settings {
  std::string version;
  std::string hdb_path;   // Hamlog_hdb_dir: full path of the logbook database
  std::string hdb_stamp;  // hamlog_hdb_dir_FileDateTime_QSO
  std::string auto_flag;  // DX_cfm_auto_flag: "1" starts the logbook by itself
  std::string make_dat;
  std::string wkd_cfm_disp_flag;
  std::string save_col_width_flag;
  std::string auto_col_width_flag;
  std::string grid2_col_width_data;
  std::string top_of_entity_flag;
  std::string entity_search_color;
  std::string col_search_color;
  std::string qsl_q_moji;  // skip marks: route, issued, received
  std::string qsl_s_moji;
  std::string qsl_l_moji;
};

// Reads every setting from app_dir + "Tovaro.ini"; a missing key reads as "".
void LoadSettings(const std::string& app_dir, Settings& settings, const ProfileApi& profile = SystemProfile());
// Writes every setting; returns false when a write failed.
bool SaveSettings(const std::string& app_dir, const Settings& settings,
                  const ProfileApi& profile = SystemProfile());

}  // namespace core
