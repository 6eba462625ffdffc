// The conversion of the operator's country-file copies (cty_dat\dat\ctyN.dat)
// into exact-call lists (cty_dat\csv\ctyN.csv): for every "=" call of an
// entity one line "entity name,primary prefix,=CALL".
//
// The country file's line ends carry no meaning and ";" ends a record, so a
// copy goes through four passes, each leaving its result in an intermediate
// file of the program folder: the lines joined, the records one per line, the
// records kept, and the list. The passes over text are exposed for testing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tables {

// Pass 1: the text with every CR and LF removed, so CR LF, CR alone and LF
// alone all join alike.
std::string JoinLines(std::string_view text);
// Pass 2: every ";" (a record's end) becomes a CR LF.
std::string SplitRecords(std::string_view joined);
// Pass 3: a record is kept when it holds an "=" (an exact call) and no "*"
// (an entity that is not on the DXCC list) anywhere.
bool KeepsRecord(std::string_view record);
// Pass 4: the list lines of one record, in the order of its aliases. None for
// a record of fewer than nine fields or of one of the large entities whose
// exact calls the lists leave out (K, LU, VE, UA, UA9).
std::vector<std::string> ExactCallLines(std::string_view record);
// An alias without surrounding blanks, cut before its first override:
// "=Q1AA(5)[8]" gives "=Q1AA".
std::string ExactCall(std::string_view alias);

// What the conversion of one copy did.
struct CtyCopyResult {
  int number = 0;
  std::string dat_file;
  std::string csv_file;
  long calls = 0;     // lines written
  bool ok = false;    // false: the list was not replaced; an earlier one stays as it was
  // The copy was read whole but gave no exact call (empty, NUL bytes, not
  // a country file): the list was not replaced (ok is false).
  bool no_exact_calls = false;
};

// Converts cty_dat\dat\ctyN.dat of the program folder `app_dir` into
// cty_dat\csv\ctyN.csv (the csv folder is created when missing). The list is
// written beside its place and moved over the old one only when complete and
// holding at least one exact call: a copy that gives none is no newer list.
// Every file is opened through `files`.
CtyCopyResult ConvertCountryFile(const core::FileSystem& files, const std::string& app_dir, int number);

// Every copy that exists, newest number first, then every "cty_??.dat" of
// the program folder deleted.
std::vector<CtyCopyResult> ConvertCountryFiles(const core::FileSystem& files, const std::string& app_dir);

}  // namespace tables
