// Tovaro.ini: the options and the remembered logbook database. The values
// stay the texts the file holds, since the rules that read them compare and
// store those texts; the two flags Tovaro sets are read as flags. They move
// between the file and memory all at once.
#pragma once
#include <string>
#include <utility>

#include "core/profile.h"

namespace core {

// A setting that is a flag: the text "1" is on, any other text off. The
// text read is written back as it was until the flag is set, so a file
// keeps what it held.
class SettingFlag {
 public:
  bool on() const { return text_ == "1"; }
  void Set(bool on) { text_ = on ? "1" : "0"; }
  // The text of the file, for LoadSettings and SaveSettings.
  const std::string& StoredText() const { return text_; }
  void TakeStoredText(std::string text) { text_ = std::move(text); }
  friend bool operator==(const SettingFlag&, const SettingFlag&) = default;

 private:
  std::string text_;
};

struct Settings {
  std::string version;
  std::string hdb_path;   // Hamlog_hdb_dir: full path of the logbook database
  std::string hdb_stamp;  // hamlog_hdb_dir_FileDateTime_QSO
  SettingFlag auto_flag;  // DX_cfm_auto_flag: on, the main window starts the logbook by itself
  SettingFlag make_dat;   // MakeDat: on once a build ran from the builder; not consulted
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
