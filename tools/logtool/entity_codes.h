// Entity codes for generated QSOs, consistent with the entity masters that
// Tovaro ships (DX_cfm.mas, JA_cfm.mas) when they are at hand.
//
// Without masters the same scheme the masters follow: the country file's
// entities numbered in file order with Japan left out, k = 1, 2, ...; the
// code of entity k is 500 + k as three digits and "A" (blank-padded to 6
// characters when the library hands it out); Japan is "500A". Japanese
// areas then get JCC-style codes: prefecture number (01-47) and city number.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "substitute/country_file.h"

namespace logtool {

inline constexpr const char* kJapanCode = "500A";

struct EntityCodes {
  std::vector<std::string> dx_code;  // per entity of the country file; "" when the master lacks it
  std::vector<std::string> ja_codes;  // domestic area codes
  int japan = -1;                      // entity position of Japan
  bool from_masters = false;
};

// DX_cfm.mas: two header lines, then fixed columns (1-based): 2-7 code,
// 8-14 prefix, 54-81 name. JA_cfm.mas: lines "code,name", quoted or not.
// Empty paths, or files that are missing, give the provisional scheme.
EntityCodes make_entity_codes(const hamlog::CountryFile& cty, const std::string& dx_master,
                              const std::string& ja_master);

}  // namespace logtool
