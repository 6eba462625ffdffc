// tovaro-cli: Tovaro's work without its windows.
//   tovaro-cli build PROGRAM_FOLDER
// rebuilds the status files DX_qsos.csv and JA_qsos.csv of that folder from
// the logbook its Tovaro.ini names, exactly as the program does.
//   tovaro-cli convert-cty PROGRAM_FOLDER
// converts the folder's country-file copies into exact-call lists, as the
// DX editor's menu does.
//   tovaro-cli summary PROGRAM_FOLDER [--csv] [--mode GROUP] [--html FILE]
// counts the entities and areas worked and confirmed on each band from the
// folder's status files (never the logbook); --html writes the page too.
//   tovaro-cli contacts PROGRAM_FOLDER (--code CODE | --call CALL) [--band LABEL] [--mode GROUP] [--csv]
// lists the contacts of the folder's snapshot behind the status cells of one
// entity or area (or one call), with whether each counts and is confirmed.
//   tovaro-cli needed PROGRAM_FOLDER [--band LABEL] [--mode GROUP] [--csv]
// lists the entities, then the areas, not yet worked or not yet confirmed
// on those bands and modes, from the status files.
//
// For the fault tests, TOVARO_CLI_STOP_AT=POINT[#N] kills the tool without
// any clean-up at the N-th (default first) time the build passes the named
// point ("exported", "sorted", "reduced", "status-new-written",
// "status-marker-written", "status-between-renames", "status-renamed"), as a
// power cut or a kill from the task manager would.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

#include "confirm/build.h"
#include "confirm/contacts.h"
#include "confirm/needed.h"
#include "confirm/line_io.h"
#include "core/file_system.h"
#include "confirm/program_context.h"
#include "confirm/summary.h"
#include "confirm/summary_html.h"
#include "core/instance_lock.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/snapshot_paths.h"
#include "core/startup_logic.h"
#include "core/mode_groups.h"
#include "core/names.h"
#include "tables/cty_convert.h"
#include "tables/cty_paths.h"
#include "text/sjis.h"
#include "tools/rankel/sjis_to_utf8.h"

namespace {

const char kUsage[] =
    "usage: tovaro-cli build PROGRAM_FOLDER\n"
    "       tovaro-cli convert-cty PROGRAM_FOLDER\n"
    "       tovaro-cli summary PROGRAM_FOLDER [--csv] [--mode CW|SSB|RTTY|FM|PSK|SSTV] [--html FILE]\n"
    "       tovaro-cli contacts PROGRAM_FOLDER (--code CODE | --call CALL) [--band LABEL] [--mode GROUP] [--csv]\n"
    "       tovaro-cli needed PROGRAM_FOLDER [--band LABEL] [--mode GROUP] [--csv]\n"
    "  LABEL: a band of the grid, 1.9 3.5 7 10 14 18 21 24 28 50 144 430 1200 2400 5600\n"
    "  GROUP: CW SSB RTTY FM PSK SSTV\n";

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The folder with one trailing separator; a backslash that is the second
// byte of a Japanese character does not count as one.
std::string AsFolder(std::string folder) {
  bool ends_in_separator = false;
  for (std::size_t at = 0; at < folder.size(); at += sjis::CharLength(folder, at))
    ends_in_separator =
        sjis::CharLength(folder, at) == 1 && (folder[at] == '\\' || folder[at] == '/');
  if (!ends_in_separator) folder += kSeparator;
  return folder;
}

void PrintList(const char* what, const confirm::ListKind& kind, const confirm::ListStats& stats,
               const confirm::StatusTables& tables) {
  std::printf("%s: %ld QSO lines, %ld confirmation lines (%ld applied), %zu entities -> %s\n", what,
              stats.qso_lines, stats.confirmation_lines, stats.applied, tables.Of(kind.entity).rows.size(),
              kind.status_file);
}

// The program folder as the build names its files. The sort engine takes an
// argument that begins with "/" for an option, so where absolute paths begin
// with "/" the tool works from inside the folder and names it relatively.
bool EnterFolder(const std::string& folder, std::string* app_dir) {
#if defined(_WIN32)
  *app_dir = AsFolder(folder);
  return true;
#else
  *app_dir = "./";
  return chdir(folder.c_str()) == 0;
#endif
}

[[noreturn]] void KillSelf() {
#if defined(_WIN32)
  TerminateProcess(GetCurrentProcess(), 9);
#else
  std::raise(SIGKILL);
#endif
  std::abort();
}

// The checkpoint hook that TOVARO_CLI_STOP_AT asks for, or none.
std::function<void(const char*)> StopAtFromEnvironment() {
  const char* wanted = std::getenv("TOVARO_CLI_STOP_AT");
  if (!wanted || !*wanted) return {};
  std::string point = wanted;
  int times = 1;
  if (std::size_t hash = point.find('#'); hash != std::string::npos) {
    times = std::atoi(point.c_str() + hash + 1);
    point.resize(hash);
  }
  return [point, times, seen = 0](const char* reached) mutable {
    if (point == reached && ++seen == times) KillSelf();
  };
}

// The program folder's lock, the one Tovaro takes: one build or conversion at
// a time in a folder, and none while Tovaro runs there, since each would
// write the other's work files and status files. Held while the returned
// lock lives; a refused one has been reported.
core::InstanceLock LockFolder(const std::string& folder) {
  core::InstanceLock lock = core::AcquireInstanceLock(folder);
  if (!lock)
    std::fprintf(stderr,
                 "tovaro-cli: %s: Tovaro or another tovaro-cli is working in this program folder; nothing was "
                 "changed\n",
                 folder.c_str());
  return lock;
}

int Build(const std::string& folder) {
  core::Settings settings;
  core::SnapshotPaths paths;
  confirm::StatusTables tables;
  if (!EnterFolder(folder, &paths.app_dir)) {
    std::fprintf(stderr, "tovaro-cli: %s: no such folder\n", folder.c_str());
    return 1;
  }
  const core::InstanceLock lock = LockFolder(paths.app_dir);
  if (!lock) return 1;
  const vocab::ModeGroupsReading modes = vocab::ReadModeGroups(paths.app_dir + names::kSettingsFile);
  if (!modes.message.empty()) std::fprintf(stderr, "tovaro-cli: %s\n", for_terminal(modes.message).c_str());
  confirm::ProgramResources program{host::LibraryBinding(), {}, modes.groups};
  confirm::BuildContext ctx = confirm::ProgramContext(settings, paths, tables, program);
  std::string failure;
  ctx.message_box = [&failure](const std::string& text) {
    failure += (failure.empty() ? "" : "\n") + text;
  };
  ctx.checkpoint = StopAtFromEnvironment();
  const bool ok = confirm::BuildConfirmationLists(ctx);
  std::printf("program folder: %s\nlogbook: %s\nrecords read: %ld\n", AsFolder(folder).c_str(),
              for_terminal(paths.hdb_read_path).c_str(), ctx.stats.records);
  if (!ok) {
    std::fprintf(stderr, "tovaro-cli: build failed: %s\n",
                 failure.empty() ? "(no message)" : for_terminal(failure).c_str());
    return 1;
  }
  PrintList("DX", confirm::kDxList, ctx.stats.For(confirm::kDxList.entity), tables);
  PrintList("JA", confirm::kJaList, ctx.stats.For(confirm::kJaList.entity), tables);
  return 0;
}

int ConvertCty(const std::string& folder) {
  // An empty argument would name the root folder ("/" once a separator is
  // added) or the working folder, neither of which the operator meant.
  if (folder.empty() || !core::PlatformFileSystem().IsFolder(folder)) {
    std::fprintf(stderr, "tovaro-cli: %s: no such folder\n", folder.empty() ? "\"\"" : folder.c_str());
    return 1;
  }
  const core::InstanceLock lock = LockFolder(AsFolder(folder));
  if (!lock) return 1;
  const std::vector<tables::CtyCopyResult> copies = tables::ConvertCountryFiles(core::PlatformFileSystem(), AsFolder(folder));
  int failed = 0;
  for (const tables::CtyCopyResult& copy : copies) {
    if (copy.ok) {
      std::printf("%s -> %s: %ld exact calls\n", copy.dat_file.c_str(), copy.csv_file.c_str(), copy.calls);
    } else {
      std::fprintf(stderr, "tovaro-cli: %s: %s; %s left as it was\n", copy.dat_file.c_str(),
                   copy.no_exact_calls ? "no exact call in it (empty, or no country file)" : "not converted",
                   copy.csv_file.c_str());
      ++failed;
    }
  }
  if (copies.empty())
    std::printf("nothing converted: no country-file copy cty_dat/dat/ctyN.dat with N from %d to %d in %s\n",
                tables::kOldestCtyCopy, tables::kNewestCtyCopy, AsFolder(folder).c_str());
  return failed == 0 ? 0 : 1;
}

struct SummaryOptions {
  bool csv = false;
  int mode = confirm::kAllModes;
  std::string html;
};

// The options after the folder; false on anything else.
bool ReadSummaryOptions(int argc, char** argv, SummaryOptions& options) {
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--csv") {
      options.csv = true;
    } else if ((option == "--mode" || option == "--html") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (option == "--html") {
        options.html = value;
      } else if ((options.mode = confirm::SummaryModeOf(value)) <= 0) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// The page is made as every file of the program is (confirm::ReplacingFile):
// never written through a link found under its name.
bool WriteFile(const std::string& path, const std::string& text) {
  confirm::ReplacingFile file(core::PlatformFileSystem(), path);
  file.Write(text);
  return file.Commit();
}

// The folder's two status files, as the summary reads them; false, said on
// the terminal, when one is missing or damaged.
bool ReadStatusFiles(const std::string& folder, confirm::StatusTable& dx, confirm::StatusTable& ja) {
  const std::string app_dir = AsFolder(folder);
  std::string error;
  if (confirm::ReadStatusForSummary(core::PlatformFileSystem(), app_dir, confirm::kDxList, dx, error) &&
      confirm::ReadStatusForSummary(core::PlatformFileSystem(), app_dir, confirm::kJaList, ja, error))
    return true;
  std::fprintf(stderr, "tovaro-cli: %s\n", for_terminal(error).c_str());
  return false;
}

int Summary(const std::string& folder, const SummaryOptions& options) {
  confirm::StatusTable dx, ja;
  if (!ReadStatusFiles(folder, dx, ja)) return 1;
  const confirm::Summary summary = confirm::Summarize(dx, ja, options.mode);
  for (const std::string& line :
       options.csv ? confirm::SummaryCsvLines(summary) : confirm::SummaryTableLines(summary))
    std::printf("%s\n", for_terminal(line).c_str());
  if (!options.html.empty()) {
    const auto to_utf8 = [](std::string_view text) { return sjis_to_utf8(std::string(text)); };
    if (!WriteFile(options.html, confirm::SummaryHtml(dx, ja, options.mode, to_utf8))) {
      std::fprintf(stderr, "tovaro-cli: %s: cannot be written\n", options.html.c_str());
      return 1;
    }
  }
  return 0;
}

// The options of contacts and needed after the folder.
struct ListOptions {
  bool csv = false;
  confirm::ContactQuery query;
};

// Reads the options into `options`; the first one refused, with why, in
// `error`. --code and --call are taken only when `by_code_or_call`, and then
// exactly one of them is required.
bool ReadListOptions(int argc, char** argv, bool by_code_or_call, ListOptions& options, std::string& error) {
  confirm::ContactQuery& query = options.query;
  int identities = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--csv") {
      options.csv = true;
      continue;
    }
    const bool known = option == "--band" || option == "--mode" ||
                       (by_code_or_call && (option == "--code" || option == "--call"));
    if (!known) {
      error = option + ": unknown option";
      return false;
    }
    if (i + 1 >= argc) {
      error = option + ": value missing";
      return false;
    }
    const std::string value = argv[++i];
    const std::string trimmed(sjis::TrimBlanks(value));
    if (option == "--band" && (query.band = confirm::GridBandOfLabel(trimmed)) == vocab::kNone) {
      error = "--band " + value + ": no band of the grid (1.9 3.5 7 10 14 18 21 24 28 50 144 430 1200 2400 5600)";
      return false;
    }
    if (option == "--mode" && (query.mode = confirm::SummaryModeOf(trimmed)) <= 0) {
      error = "--mode " + value + ": no mode group (CW SSB RTTY FM PSK SSTV)";
      return false;
    }
    if (option == "--code" || option == "--call") {
      if (trimmed.empty()) {
        error = option + ": empty";
        return false;
      }
      (option == "--code" ? query.code : query.call) = trimmed;
      ++identities;
    }
  }
  if (by_code_or_call && identities != 1) {
    error = "give one of --code CODE and --call CALL";
    return false;
  }
  return true;
}

void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s\n", for_terminal(line).c_str());
}

// The snapshot of the database the folder's Tovaro.ini names, as the program
// keeps it beside itself; false, with the reason (Shift-JIS), when there is none.
bool SnapshotOf(const std::string& app_dir, const core::Settings& settings, std::string& snapshot,
                std::string& error) {
  if (sjis::IsBlank(settings.hdb_path)) {
    error = msg::kNoDatabase;
    return false;
  }
  core::SnapshotPaths paths;
  paths.app_dir = app_dir;
  // The program names the snapshot after the database's file name; a "/"
  // (never a byte of a Japanese character) separates folders too.
  const std::string& database = settings.hdb_path;
  core::SetSnapshotPaths(paths, core::PlanSnapshot(app_dir, database.substr(database.find_last_of('/') + 1)));
  snapshot = paths.snapshot_hdb;
  if (!core::PlatformFileSystem().Readable(snapshot)) {
    error = msg::Missing(snapshot);
    return false;
  }
  return true;
}

// Reads only: like summary, it takes no lock and changes nothing.
int Contacts(const std::string& folder, const confirm::ContactQuery& query, bool csv) {
  if (folder.empty() || !core::PlatformFileSystem().IsFolder(folder)) {
    std::fprintf(stderr, "tovaro-cli: %s: no such folder\n", folder.empty() ? "\"\"" : folder.c_str());
    return 1;
  }
  const std::string app_dir = AsFolder(folder);
  core::Settings settings;
  core::LoadSettings(app_dir, settings);
  const vocab::ModeGroupsReading modes = vocab::ReadModeGroups(app_dir + names::kSettingsFile);
  if (!modes.message.empty()) std::fprintf(stderr, "tovaro-cli: %s\n", for_terminal(modes.message).c_str());
  std::string snapshot, error;
  host::LibraryBinding logbook;
  const host::HostApi* api = nullptr;
  if (SnapshotOf(app_dir, settings, snapshot, error)) api = logbook.Bind(snapshot, error);
  std::vector<confirm::Contact> contacts;
  if (!api ||
      !confirm::ReadContacts(
          confirm::SnapshotContacts(host::SessionOver(api, logbook.Work()), snapshot, settings, modes.groups), query,
          contacts, error)) {
    std::fprintf(stderr, "tovaro-cli: %s\n", for_terminal(error).c_str());
    return 1;
  }
  PrintLines(csv ? confirm::ContactCsvLines(contacts) : confirm::ContactTableLines(contacts));
  return 0;
}

int Needed(const std::string& folder, const confirm::ContactQuery& query, bool csv) {
  confirm::StatusTable dx, ja;
  if (!ReadStatusFiles(folder, dx, ja)) return 1;
  std::vector<confirm::NeededRow> rows = confirm::NeededRows(confirm::kDxList, dx, query.band, query.mode);
  const std::vector<confirm::NeededRow> areas = confirm::NeededRows(confirm::kJaList, ja, query.band, query.mode);
  rows.insert(rows.end(), areas.begin(), areas.end());
  PrintLines(csv ? confirm::NeededCsvLines(rows) : confirm::NeededTableLines(rows));
  return 0;
}

// contacts and needed: their options, or a refusal with the usage (exit 2).
int ListCommand(int argc, char** argv) {
  const std::string command = argv[1];
  const bool contacts = command == "contacts";
  ListOptions options;
  std::string error;
  if (!ReadListOptions(argc, argv, contacts, options, error)) {
    std::fprintf(stderr, "tovaro-cli %s: %s\n%s", command.c_str(), error.c_str(), kUsage);
    return 2;
  }
  return contacts ? Contacts(argv[2], options.query, options.csv) : Needed(argv[2], options.query, options.csv);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc == 3 ? argv[1] : "";
  if (command == "build") return Build(argv[2]);
  if (command == "convert-cty") return ConvertCty(argv[2]);
  if (argc >= 3 && (std::string(argv[1]) == "contacts" || std::string(argv[1]) == "needed"))
    return ListCommand(argc, argv);
  SummaryOptions options;
  if (argc >= 3 && std::string(argv[1]) == "summary" && ReadSummaryOptions(argc, argv, options))
    return Summary(argv[2], options);
  std::fputs(kUsage, stderr);
  return 2;
}
