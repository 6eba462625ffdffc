/*
 * Keeps an INI file in memory as a list of section names with a parallel list of entry tables,
 * read through the profile calls on Load and written back one whole section at a time on Save.
 * Reading and writing go through one selected section: NowSection picks or creates it and rebuilds
 * keys_ from its entries that have values, and Data, DeleteData and Save then act on it. Section
 * names and keys match regardless of case. Calls that go through RequireLoaded throw logic_error
 * until Load has run.
 */
#include "core/ini_file.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/ini_convert.h"
#include "text/sjis.h"

namespace {

constexpr uint32_t kNamesBufferStart = 1024;
constexpr uint32_t kSectionBufferStart = 4096;
constexpr uint32_t kBufferStep = 1024;

// Reads through one of the list calls, enlarging the buffer while the call
// reports a cut list (buffer size minus 2).
template <typename Read>
std::vector<std::string> ReadList(uint32_t start_size, Read read) {
  std::string buffer(start_size, '\0');
  uint32_t length = read(buffer.data(), static_cast<uint32_t>(buffer.size()));
  // A return of the buffer size minus 2 is taken as a cut list, and the read is retried 1024 bytes
  // larger. A list of exactly that length also triggers one larger read.
  while (length == buffer.size() - 2) {
    buffer.assign(buffer.size() + kBufferStep, '\0');
    length = read(buffer.data(), static_cast<uint32_t>(buffer.size()));
  }
  std::vector<std::string> pieces;
  std::string_view text(buffer.data(), length);
  // Splits the returned length at each NUL, so "a\0b" gives "a" and "b".
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

template <typename List>
auto FindNoCase(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& item) { return sjis::EqualsNoCase(item, name); });
}

}  // namespace

CIniFile::CIniFile(const core::ProfileApi& profile) : profile_(&profile) {}

void CIniFile::RequireLoaded() const {
  if (!loaded_) throw std::logic_error("CIniFile used before Load");
}

bool CIniFile::Load(const std::string& IniFileName) {
  path_ = IniFileName;
  sections_.clear();
  tables_.clear();
  // Load always returns true; a file whose section names cannot be read simply leaves no sections.
  loaded_ = true;
  const char* file = path_.c_str();
  std::vector<std::string> names = ReadList(kNamesBufferStart, [&](char* buffer, uint32_t size) {
    return profile_->GetSectionNames(buffer, size, file);
  });
  for (const std::string& name : names) {
    // A repeated header can never be reached by name: the first one is kept.
    if (sjis::IsBlank(name) || FindNoCase(sections_, name) != sections_.end()) continue;
    ReadSection(name);
  }
  // Load selects no section, so IsExist stays false until NowSection picks a stored section or a
  // save succeeds.
  exists_ = false;
  return true;
}

void CIniFile::ReadSection(const std::string& name) {
  sections_.push_back(name);
  tables_.emplace_back();
  Table& table = tables_.back();
  std::vector<std::string> lines = ReadList(kSectionBufferStart, [&](char* buffer, uint32_t size) {
    uint32_t length = profile_->GetSection(name.c_str(), buffer, size, path_.c_str());
    // A length of 0 or 1 is treated as an empty section, so ReadList yields no lines.
    return length > 1 ? length : 0;
  });
  for (const std::string& line : lines) {
    if (sjis::IsBlank(line)) continue;
    // The line is split at the first '=', so "a=b=c" gives key "a" and value "b=c". A line without
    // '=' is kept as a key with no value.
    std::size_t eq = sjis::FindChar(line, '=');
    Entry entry = eq == sjis::kNoPos ? Entry{line, std::nullopt}
                                     : Entry{line.substr(0, eq), line.substr(eq + 1)};
    // A later line replaces an earlier one with the same key in any case and goes to the end:
    // "A=1" then "a=2" leaves only "a=2".
    std::erase_if(table, [&](const Entry& e) { return sjis::EqualsNoCase(e.key, entry.key); });
    table.push_back(std::move(entry));
  }
}

const CIniFile::Table* CIniFile::FindTable(const std::string& name) const {
  auto found = FindNoCase(sections_, name);
  // tables_ runs parallel to sections_ by index, and every push to sections_ is matched by a push
  // to tables_.
  return found == sections_.end() ? nullptr : &tables_[found - sections_.begin()];
}

CIniFile::Table* CIniFile::FindTable(const std::string& name) {
  return const_cast<Table*>(std::as_const(*this).FindTable(name));
}

bool CIniFile::Save(const std::string& Section) {
  RequireLoaded();
  if (!Section.empty()) return SaveSection(Section);
  bool result = false;
  // With no sections, result stays false. Saving stops at the first section whose write fails.
  std::vector<std::string> names = sections_;  // saving may not add names, but be safe
  for (const std::string& name : names)
    if (!(result = SaveSection(name))) break;
  return result;
}

bool CIniFile::SaveSection(const std::string& Section) {
  // Selecting the section changes now_section_ and keys_ for the caller. Since keys_ holds only
  // entries with values, lines without '=' are not written back.
  NowSection(Section);
  std::string text;
  for (const std::string& key : keys_) text += key + "=" + Data(key) + '\0';
  // The text is one "key=value" per NUL-terminated piece, with a second NUL ending the list.
  text += '\0';
  if (!profile_->WriteSection(Section.c_str(), text.c_str(), path_.c_str())) return false;
  exists_ = true;
  return true;
}

const std::string& CIniFile::NowSection() const {
  RequireLoaded();
  return now_section_;
}

void CIniFile::NowSection(const std::string& NewSection) {
  RequireLoaded();
  // Only an exact match returns early. A name that differs only in case goes on to the search,
  // which keeps the stored spelling.
  if (NewSection == now_section_) return;
  auto found = FindNoCase(sections_, NewSection);
  if (found != sections_.end()) {
    now_section_ = *found;
    exists_ = true;
  } else {
    // An unknown name becomes a new empty section that lives only in memory until it is saved.
    now_section_ = NewSection;
    sections_.push_back(NewSection);
    tables_.emplace_back();
    exists_ = false;
  }
  keys_.clear();
  for (const Entry& entry : *FindTable(now_section_))
    if (entry.value) keys_.push_back(entry.key);
}

bool CIniFile::IsExist() const {
  RequireLoaded();
  return exists_;
}

const std::vector<std::string>& CIniFile::Sections() const {
  RequireLoaded();
  return sections_;
}

const std::vector<std::string>& CIniFile::Keys() const {
  RequireLoaded();
  return keys_;
}

void CIniFile::DeleteData(const std::string& Key) {
  RequireLoaded();
  if (Table* table = FindTable(now_section_))
    std::erase_if(*table, [&](const Entry& e) { return sjis::EqualsNoCase(e.key, Key); });
  std::erase_if(keys_, [&](const std::string& k) { return sjis::EqualsNoCase(k, Key); });
}

void CIniFile::Clear() {
  // Copied, because DeleteData erases from keys_ while this loop runs.
  std::vector<std::string> keys = Keys();
  for (const std::string& key : keys) DeleteData(key);
}

std::string CIniFile::Data(const std::string& Key) const {
  RequireLoaded();
  const Table* table = FindTable(now_section_);
  if (!table) return {};
  auto found = std::find_if(table->begin(), table->end(),
                            [&](const Entry& e) { return sjis::EqualsNoCase(e.key, Key); });
  if (found == table->end()) return {};
  // A line without '=' reads as its own key text, and a key that is not found reads as "".
  return found->value ? *found->value : found->key;
}

void CIniFile::Data(const std::string& Key, const std::string& NewData) {
  RequireLoaded();
  Table* table = FindTable(now_section_);
  if (!table) throw std::logic_error("CIniFile: no section selected");
  // The old entry is removed first, so the key appears once in keys_ and its new entry sits at the
  // end of the table.
  DeleteData(Key);
  table->push_back(Entry{Key, NewData});
  keys_.push_back(Key);
}

CIniFile::Value CIniFile::InitData(const std::string& Key, int32_t IniType,
                                   const Value& Default) const {
  std::string text = Data(Key);
  // Type 0 is text, 1 is a 32-bit integer, 2 is a single and 3 is a boolean. Any other type
  // returns the raw text. Type 1 with "2.5" gives 2, and with "abc" gives Default.
  switch (IniType) {
    case 0:
      return sjis::IsBlank(text) ? Default : Value(text);
    case 1:
      if (auto value = core::ToLong(text)) return *value;
      return Default;
    case 2:
      if (auto value = core::ToSingle(text)) return *value;
      return Default;
    case 3:
      if (auto value = core::ToBoolean(text)) return *value;
      return Default;
    default:
      return text;
  }
}

bool CIniFile::IsBool(const std::string& Str) { return core::ToBoolean(Str).has_value(); }
// This checks the 16-bit range, so "40000" fails IsInt but passes IsLng.
bool CIniFile::IsInt(const std::string& Str) { return core::ToInteger(Str).has_value(); }
bool CIniFile::IsLng(const std::string& Str) { return core::ToLong(Str).has_value(); }
bool CIniFile::IsSng(const std::string& Str) { return core::ToSingle(Str).has_value(); }
