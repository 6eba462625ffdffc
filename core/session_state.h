// The one record of the run's shared state. Values are held as text, as the
// settings files and the logbook's replies carry them; text fields start empty.
#pragma once
#include <cstdint>
#include <string>

#include "core/ini_file.h"

struct SessionState {
  // Paths and settings
  std::string app_dir;        // program folder, always ending in a backslash
  std::string hdb_path;       // Hamlog_hdb_dir: full path of the logbook database
  std::string hdb_stamp;      // hamlog_hdb_dir_FileDateTime_QSO
  std::string auto_flag;      // DX_cfm_auto_flag: "1" starts the logbook by itself
  std::string hdb_read_path;  // what the record counter and the log export open
  std::string snapshot_hdb;   // app_dir + database file name
  std::string snapshot_dx0;
  std::string snapshot_dx1;
  std::string snapshot_dx2;
  std::string snapshot_dx3;
  std::string snapshot_dx4;
  std::string snapshot_fdt;
  std::string snapshot_mst;

  // Further settings of Tovaro.ini, carried between LoadSettings and SaveSettings
  std::string version;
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

  // Host link and current entry (window handles as plain numbers, 0 = none)
  std::uintptr_t host_window = 0;
  std::uintptr_t own_window = 0;
  std::string request_tag;
  std::string reply_all;
  std::string reply_rec;
  std::string last_entry;
  std::string last_entry_count;  // the logbook's record count when last_entry was last seen
  std::string record_count;
  std::string append_pending;
  std::string cur_call;
  std::string cur_code;
  std::string cur_freq;
  std::string cur_band_mhz;
  std::string cur_mode;
  std::string cur_band_index;
  std::string prev_call;
  std::string prev_code;
  std::string prev_band_mhz;
  std::string prev_mode;
  std::string prev_band_index;

  // Position of the last status lookup
  int status_row = 0;
  int status_band = 0;
  int status_mode = 0;

  // Tovaro_posi.ini, reloaded by every window-position operation
  CIniFile position_doc;
};

// The one instance of the run.
SessionState& Session();
