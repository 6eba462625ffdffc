// A realistic synthetic log from real call signs: a Japanese operator's log
// of DX and domestic QSOs over three decades, on every band and some
// frequencies outside them, in every mode group and some modes outside them,
// with QSL marks of which a realistic share is confirmed.
#pragma once
#include <cstdint>
#include <string>

namespace logtool {

struct GenOptions {
  std::string hdb_path;
  int64_t qsos = 1000;
  uint64_t seed = 1;
  std::string cty_path = "/usr/share/hamradio-files/cty.dat";
  std::string scp_path = "/usr/share/hamradio-files/MASTER.SCP";
  std::string dx_master;  // DX_cfm.mas; provisional codes when missing
  std::string ja_master;  // JA_cfm.mas
};

// The same options and seed give the same log.
bool generate_log(const GenOptions& options, std::string* error, std::string* note);

}  // namespace logtool
