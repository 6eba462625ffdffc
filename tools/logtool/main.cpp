// logtool: makes and reads substitute logbook databases.
//   logtool import DB.hdb RECORDS.csv
//   logtool dump DB.hdb
//   logtool gen DB.hdb [--qsos N] [--seed S] [--cty PATH] [--scp PATH]
//                      [--dx-master PATH] [--ja-master PATH]
//   logtool find DB.hdb CALL
//   logtool reindex DB.hdb
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "substitute/database.h"
#include "tools/logtool/csv_records.h"
#include "tools/logtool/find_call.h"
#include "tools/logtool/gen.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Processor seconds (<chrono> is kept out: its unit literals do not
// survive the Shift-JIS execution character set).
double cpu_seconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

const char kUsage[] =
    "usage: logtool import DB.hdb RECORDS.csv\n"
    "       logtool dump DB.hdb\n"
    "       logtool gen DB.hdb [--qsos N] [--seed S] [--cty PATH] [--scp PATH]\n"
    "                          [--dx-master PATH] [--ja-master PATH]\n"
    "       logtool find DB.hdb CALL\n"
    "       logtool reindex DB.hdb\n";

// Exit status 2 marks a command line the tool cannot take, apart from the 1 that report gives for
// an operation that failed.
int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Maps an outcome to the exit status, printing the error only on failure.
int report(bool ok, const std::string& error) {
  if (ok) return 0;
  std::fprintf(stderr, "logtool: %s\n", error.c_str());
  return 1;
}

// Accepts only a whole decimal number: empty text fails through !*text and any trailing character
// through *end, so "12x" is refused while "-5" is taken.
bool parse_number(const char* text, int64_t* value) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (!*text || *end) return false;
  *value = v;
  return true;
}

// The database path is args[0]; after it, options come in name and value pairs, and the masters
// default to files in LOGTOOL_DATA_DIR unless overridden.
int gen(const std::vector<std::string>& args) {
  logtool::GenOptions options;
  options.hdb_path = args[0];
  options.dx_master = std::string(LOGTOOL_DATA_DIR) + "/DX_cfm.mas";
  options.ja_master = std::string(LOGTOOL_DATA_DIR) + "/JA_cfm.mas";
  for (std::size_t i = 1; i < args.size(); i += 2) {
    // A name left without its value is refused rather than read past the end.
    if (i + 1 >= args.size()) return usage();
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    int64_t number = 0;
    // A value that is not a number makes the whole else-if chain fail to match, so "--qsos abc"
    // ends in usage() as an unknown option would.
    if (option == "--qsos" && parse_number(value.c_str(), &number))
      options.qsos = number;
    else if (option == "--seed" && parse_number(value.c_str(), &number))
      options.seed = static_cast<uint64_t>(number);
    else if (option == "--cty")
      options.cty_path = value;
    else if (option == "--scp")
      options.scp_path = value;
    else if (option == "--dx-master")
      options.dx_master = value;
    else if (option == "--ja-master")
      options.ja_master = value;
    else
      return usage();
  }
  // Only the generation itself is timed, in processor seconds.
  double start = cpu_seconds();
  std::string error, note;
  if (!logtool::generate_log(options, &error, &note)) return report(false, error);
  double seconds = cpu_seconds() - start;
  std::fprintf(stderr, "logtool: %s in %.2f s processor time\n", note.c_str(), seconds);
  return 0;
}

// The records go to stdout as CSV lines and the count and time to stderr, so stdout holds nothing
// but records.
int find(const std::string& hdb, const std::string& call) {
  logtool::FoundCall found;
  std::string error;
  double start = cpu_seconds();
  if (!logtool::find_call(hdb, call, &found, &error)) return report(false, error);
  double ms = (cpu_seconds() - start) * 1000;
  for (const hamlog::Record& r : found.records) std::fputs(logtool::format_csv_line(r).c_str(), stdout);
  std::fprintf(stderr, "logtool: %zu QSOs of %s, %lld records read, %.3f ms processor time\n", found.records.size(), call.c_str(),
               static_cast<long long>(found.records_read), ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);  // the CR LF of the records is written as it is
#endif
  // Every command takes at least the database path, so argv[2] exists past this point.
  if (argc < 3) return usage();
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  std::string error;
  if (command == "import" && args.size() == 2) return report(logtool::import_csv(args[0], args[1], &error), error);
  if (command == "dump" && args.size() == 1) return report(logtool::dump_csv(args[0], stdout, &error), error);
  // gen checks its own arguments, since it takes a variable number of options.
  if (command == "gen") return gen(args);
  if (command == "find" && args.size() == 2) return find(args[0], args[1]);
  if (command == "reindex" && args.size() == 1) return report(hamlog::rebuild_index(args[0], &error), error);
  return usage();
}
