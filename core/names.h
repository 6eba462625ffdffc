// One home for the names Tovaro shares with files, windows and other
// programs: its own files in the program folder, the logbook program's window
// class and libraries, the sort engine's library, and the settings version.
#pragma once

namespace names {

// Tovaro's own files, each relative to the program folder.
inline constexpr const char* kSettingsFile = "Tovaro.ini";
inline constexpr const char* kPositionFile = "Tovaro_posi.ini";
inline constexpr const char* kVersionSection = "Tovaro_data.ini";
inline constexpr const char* kMainSection = "DX_cfm";
// The operator's own mode texts, one key per mode group, and beside the
// database stamp the groups the status files were built with.
inline constexpr const char* kModeGroupsSection = "Mode_groups";
inline constexpr const char* kModeGroupsBuiltKey = "Mode_groups_built";
inline constexpr const char* kDxMasterFile = "DX_cfm.mas";
inline constexpr const char* kJaMasterFile = "JA_cfm.mas";
inline constexpr const char* kDxStatusFile = "DX_qsos.csv";
inline constexpr const char* kJaStatusFile = "JA_qsos.csv";
inline constexpr const char* kDxWorkPrefix = "DX_cfm_";
inline constexpr const char* kJaWorkPrefix = "JA_cfm_";
// The status files are replaced as a pair: both new files are written under
// these names first, and the marker says they are complete, so that a start
// after a kill between the two renames finishes the pair.
inline constexpr const char* kDxStatusNewFile = "DX_qsos.csv.new";
inline constexpr const char* kJaStatusNewFile = "JA_qsos.csv.new";
inline constexpr const char* kStatusPairMarker = "qsos_pair.new";
// The sort engine's work files of a list are named after the list
// ("DX_cfm" + "_rankelwk.000"), so the build knows them for its own.
inline constexpr const char* kDxSortWorkPrefix = "DX_cfm";
inline constexpr const char* kJaSortWorkPrefix = "JA_cfm";
inline constexpr const char* kSortWorkSuffix = "_rankelwk.???";
// The summary as a text report (confirm::WriteSummaryReport).
inline constexpr const char* kSummaryFile = "Tovaro_summary.txt";
// The summary window's lists of what is still needed, exported as CSV.
inline constexpr const char* kNeededFile = "Needed.csv";
inline constexpr const char* kDxSpecialFile = "Call_set_DX.txt";
inline constexpr const char* kJaSpecialFile = "Call_set_JA.txt";
inline constexpr const char* kMasterDxCsv = "Master_DX.csv";
inline constexpr const char* kCountryCodeFile = "l_cty_thw.mas";

// The country-file copies, the exact-call lists made from them and the help
// text live in folder cty_dat of the program folder: copies in dat as
// cty + N + .dat, lists in csv as cty + N + .csv. The conversion's
// intermediates lie in the program folder itself; every file of their pattern
// goes at the end of a conversion.
inline constexpr const char* kCtyDatFolder = "cty_dat";
inline constexpr const char* kCtyCopyFolder = "dat";
inline constexpr const char* kCtyCsvFolder = "csv";
inline constexpr const char* kCtyListStem = "cty";
inline constexpr const char* kCtyCopyExtension = ".dat";
inline constexpr const char* kCtyListExtension = ".csv";
inline constexpr const char* kCtyHelpFile = "Help_ctydat.txt";
inline constexpr const char* kCtyJoinedFile = "cty_01.dat";
inline constexpr const char* kCtyRecordsFile = "cty_02.dat";
inline constexpr const char* kCtyKeptFile = "cty_03.dat";
inline constexpr const char* kCtyWorkPattern = "cty_??.dat";
// A new list is written beside its place under this suffix, then moved over.
inline constexpr const char* kCtyNewListSuffix = ".tmp";

// The settings version written to the settings file.
inline constexpr const char* kVersion = "2.13";

// The logbook program: its main window's class, its database's file name
// extension and its access libraries.
inline constexpr const char* kHostWindowClass = "TThwin";
inline constexpr const char* kDatabaseExtension = ".hdb";
inline constexpr const char* kDefaultDatabaseName = "Hamlog.hdb";
// The logbook's master file beside a database of its own making.
inline constexpr const char* kHostMasterFile = "Hamlog.mst";
inline constexpr const char* kHamlog50Dll = "Hamlog50.dll";
inline constexpr const char* kThdll2VbDll = "Thdll2Vb.dll";

// The sort engine's library.
inline constexpr const char* kRankelDll = "RANKEL32.DLL";

// Tovaro's own window class, shared by all its forms.
inline constexpr const char* kFormWindowClass = "TovaroWindow";
// The status grid control's window class.
inline constexpr const char* kGridWindowClass = "TovaroStatusGrid";

}  // namespace names
