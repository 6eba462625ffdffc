// Where the country-file copies, their exact-call lists, the help text and
// the conversion's intermediates lie under one program folder.
#pragma once
#include <string>

namespace tables {

// The oldest and newest copy numbers the conversion looks for.
inline constexpr int kNewestCtyCopy = 2500;
inline constexpr int kOldestCtyCopy = 1913;

class CtyPaths {
 public:
  // `app_dir` ends in its separator: a backslash on Windows; a folder that
  // ends in "/" (the native tools and tests) keeps "/" for the sub-folders.
  explicit CtyPaths(std::string app_dir);

  std::string DatFile(int number) const;  // cty_dat\dat\ctyN.dat
  std::string CsvFolder() const;          // cty_dat\csv, without a trailing separator
  std::string CsvFile(int number) const;  // cty_dat\csv\ctyN.csv
  std::string HelpFile() const;           // cty_dat\Help_ctydat.txt
  std::string WorkFile(const char* name) const { return app_dir_ + name; }
  const std::string& app_dir() const { return app_dir_; }

 private:
  std::string Under(const char* sub) const;
  std::string app_dir_;
  char separator_;
};

}  // namespace tables
