// The entity prefix of a call sign from the country file beside the library:
// on Windows cty.dat in the folder of the module holding this code; natively
// the file named by HAMLOG_CTY_DAT, else Debian's hamradio-files copy.
#pragma once
#include <string>
#include <string_view>

namespace hamlog {

// Where the country file is read from; an explicit path wins over the default.
void set_country_file_path(const std::string& path);
std::string country_file_path();

// "" when the file is missing or no entity matches.
std::string entity_prefix_of(std::string_view call);

}  // namespace hamlog
