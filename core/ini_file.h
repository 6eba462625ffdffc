// One INI file held in memory as a document: sections in file order, each an
// ordered table of entries. The caller loads the file once, selects a current
// section, reads and changes its values and writes sections back whole.
//
// Names of sections and keys are unique without regard to letter case (ASCII
// letters; double-byte characters compare exactly) and keep the spelling
// first seen. A line without "=" is kept as an entry without a value: it is
// readable but never written back. A key written through Data moves to the end
// of its section.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/profile.h"

class CIniFile {
 public:
  using Value = std::variant<std::string, int32_t, float, bool>;

  explicit CIniFile(const core::ProfileApi& profile = core::SystemProfile());

  bool Load(const std::string& IniFileName);
  bool Save(const std::string& Section);
  const std::string& NowSection() const;
  void NowSection(const std::string& NewSection);
  bool IsExist() const;
  const std::vector<std::string>& Sections() const;
  const std::vector<std::string>& Keys() const;
  void DeleteData(const std::string& Key);
  void Clear();
  std::string Data(const std::string& Key) const;
  // Throws std::logic_error when no section is selected.
  void Data(const std::string& Key, const std::string& NewData);
  // IniType 0 text (Default when blank), 1 long, 2 single, 3 Boolean, other: the text.
  Value InitData(const std::string& Key, int32_t IniType, const Value& Default) const;
  static bool IsBool(const std::string& Str);
  static bool IsInt(const std::string& Str);
  static bool IsLng(const std::string& Str);
  static bool IsSng(const std::string& Str);

 private:
  struct Entry {
    std::string key;
    std::optional<std::string> value;  // none: a line without "="
  };
  using Table = std::vector<Entry>;

  void RequireLoaded() const;
  void ReadSection(const std::string& name);
  const Table* FindTable(const std::string& name) const;
  Table* FindTable(const std::string& name);
  bool SaveSection(const std::string& Section);

  const core::ProfileApi* profile_;
  bool loaded_ = false;
  std::string path_;
  std::vector<std::string> sections_;
  std::vector<Table> tables_;  // parallel to sections_
  std::string now_section_;
  std::vector<std::string> keys_;
  bool exists_ = false;
};
