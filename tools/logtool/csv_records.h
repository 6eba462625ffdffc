// Records as CSV: one record per line, fields 1 to 16, each in double quotes
// with inner quotes doubled, comma-separated, CR LF; Shift-JIS bytes.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "substitute/record.h"

namespace logtool {

std::string format_csv_line(const hamlog::Record& record);

// Parses one line (without its line end); on failure says why.
bool parse_csv_line(std::string_view line, hamlog::Record* record, std::string* error);

// Creates a database from a CSV file. Nothing is left behind on failure.
bool import_csv(const std::string& hdb_path, const std::string& csv_path, std::string* error);

// Writes every record of a database as CSV lines.
bool dump_csv(const std::string& hdb_path, std::FILE* out, std::string* error);

}  // namespace logtool
