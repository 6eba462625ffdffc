// A reader and writer of INI files with the syntax and the rules of the
// Windows private-profile functions: lines end in CR LF, LF or CR; white
// space around section names, keys and values is dropped; names compare
// without regard to the case of ASCII letters; blank lines are dropped and
// comment lines (";") kept when a file is written back; the first of several
// sections or keys of one name is the one found.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "core/file_system.h"
#include "core/replacing_write.h"
#include "core/ini_space.h"
#include "text/sjis.h"

namespace core {
namespace {

struct Line {
  std::string key;
  std::optional<std::string> value;
};

struct Section {
  std::string name;  // empty for the lines before the first header
  std::vector<Line> lines;
};

struct Document {
  std::vector<Section> sections{Section{}};
};

// The bytes of a file as read, and whether there was a file to read.
struct FileBytes {
  std::string bytes;
  bool read = false;
};

// Read and written through the one file table, as every file of the program is.
FileBytes ReadWholeFile(const char* file) {
  FileBytes whole;
  if (std::FILE* f = PlatformFileSystem().OpenToRead(file)) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) whole.bytes.append(chunk, n);
    whole.read = !std::ferror(f);
    std::fclose(f);
  }
  return whole;
}

bool ParseHeader(std::string_view line, Document& doc) {
  if (line.front() != '[') return false;
  std::size_t close = sjis::FindLastChar(line, ']');
  if (close == sjis::kNoPos || close == 0) return false;
  doc.sections.push_back(Section{std::string(TrimIniSpace(line.substr(1, close - 1))), {}});
  return true;
}

Line ParseLine(std::string_view line) {
  std::size_t eq = sjis::FindChar(line, '=');
  if (eq == sjis::kNoPos) return Line{std::string(line), std::nullopt};
  return Line{std::string(TrimIniSpace(line.substr(0, eq))),
              std::string(TrimIniSpace(line.substr(eq + 1)))};
}

Document Parse(std::string_view bytes) {
  Document doc;
  while (!bytes.empty()) {
    std::size_t end = bytes.find_first_of("\r\n");
    std::string_view line = TrimIniSpace(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.empty() || ParseHeader(line, doc)) continue;
    doc.sections.back().lines.push_back(ParseLine(line));
  }
  return doc;
}

Document Load(const char* file) { return Parse(ReadWholeFile(file).bytes); }

// Writes the document, unless the file already holds exactly these bytes:
// the settings are saved key by key, most keys keep their value, and a
// rewrite that changes nothing would still cost a trip to the disk each.
bool Store(const Document& doc, const char* file, const FileBytes& before) {
  std::string out;
  for (const Section& section : doc.sections) {
    if (!section.name.empty()) out += "[" + section.name + "]\r\n";
    for (const Line& line : section.lines) {
      out += line.key;
      if (line.value) out += "=" + *line.value;
      out += "\r\n";
    }
  }
  if (before.read && out == before.bytes) return true;
  return ReplaceFileWith(PlatformFileSystem(), file, out);
}

Section* FindSection(Document& doc, std::string_view name) {
  name = TrimIniSpace(name);
  for (Section& section : doc.sections)
    if (sjis::EqualsNoCase(section.name, name)) return &section;
  return nullptr;
}

Section& FindOrAddSection(Document& doc, std::string_view name) {
  if (Section* found = FindSection(doc, name)) return *found;
  doc.sections.push_back(Section{std::string(TrimIniSpace(name)), {}});
  return doc.sections.back();
}

Line* FindKey(Section& section, std::string_view key) {
  key = TrimIniSpace(key);
  for (Line& line : section.lines)
    if (sjis::EqualsNoCase(line.key, key)) return &line;
  return nullptr;
}

// Packs NUL-terminated pieces and the closing NUL; a list that does not fit
// is cut (never inside a character) and reports size - 2.
uint32_t PackList(const std::vector<std::string>& pieces, char* buffer, uint32_t size) {
  std::string all;
  for (const std::string& piece : pieces) all.append(piece).push_back('\0');
  if (size == 0) return 0;
  if (all.size() + 1 <= size) {
    std::memcpy(buffer, all.data(), all.size());
    buffer[all.size()] = '\0';
    return static_cast<uint32_t>(all.size());
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::string_view kept = sjis::CutBytes(all, size - 2);
  std::memcpy(buffer, kept.data(), kept.size());
  buffer[kept.size()] = '\0';
  buffer[kept.size() + 1] = '\0';
  return size - 2;
}

uint32_t CopyValue(std::string_view value, char* buffer, uint32_t size) {
  if (size == 0) return 0;
  std::string_view kept = sjis::CutBytes(value, size - 1);
  std::memcpy(buffer, kept.data(), kept.size());
  buffer[kept.size()] = '\0';
  return static_cast<uint32_t>(kept.size());
}

uint32_t GetString(const char* section, const char* key, const char* fallback, char* buffer,
                   uint32_t size, const char* file) {
  Document doc = Load(file);
  std::string_view value = TrimIniSpace(fallback ? fallback : "");
  if (Section* found = FindSection(doc, section)) {
    Line* line = FindKey(*found, key);
    if (line && line->value) {
      value = *line->value;
      if (value.size() > 1 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    }
  }
  return CopyValue(value, buffer, size);
}

bool WriteString(const char* section, const char* key, const char* value, const char* file) {
  const FileBytes before = ReadWholeFile(file);
  Document doc = Parse(before.bytes);
  if (!key) {
    std::erase_if(doc.sections, [&](const Section& s) {
      return !s.name.empty() && sjis::EqualsNoCase(s.name, TrimIniSpace(section));
    });
    return Store(doc, file, before);
  }
  Section& target = FindOrAddSection(doc, section);
  Line* line = FindKey(target, key);
  if (!value) {
    if (line) std::erase_if(target.lines, [&](const Line& l) { return &l == line; });
  } else if (line) {
    line->value = std::string(TrimIniSpace(value));
  } else {
    target.lines.push_back(Line{std::string(TrimIniSpace(key)), std::string(TrimIniSpace(value))});
  }
  return Store(doc, file, before);
}

uint32_t GetSectionNames(char* buffer, uint32_t size, const char* file) {
  std::vector<std::string> names;
  for (const Section& section : Load(file).sections)
    if (!section.name.empty()) names.push_back(section.name);
  return PackList(names, buffer, size);
}

uint32_t GetSection(const char* section, char* buffer, uint32_t size, const char* file) {
  Document doc = Load(file);
  std::vector<std::string> pieces;
  if (Section* found = FindSection(doc, section))
    for (const Line& line : found->lines) {
      if (line.key.starts_with(';') || (line.key.empty() && !line.value)) continue;
      pieces.push_back(line.value ? line.key + "=" + *line.value : line.key);
    }
  return PackList(pieces, buffer, size);
}

bool WriteSection(const char* section, const char* lines, const char* file) {
  const FileBytes before = ReadWholeFile(file);
  Document doc = Parse(before.bytes);
  bool changed = false;
  Section* target = FindSection(doc, section);
  if (target) {
    changed = !target->lines.empty();
    target->lines.clear();
  }
  for (const char* piece = lines; piece && *piece; piece += std::strlen(piece) + 1) {
    std::string_view text(piece);
    std::size_t eq = sjis::FindChar(text, '=');
    if (eq == sjis::kNoPos) continue;
    if (!target) target = &FindOrAddSection(doc, section);
    target->lines.push_back(Line{std::string(TrimIniSpaceLeft(text.substr(0, eq))),
                                 std::string(TrimIniSpaceLeft(text.substr(eq + 1)))});
    changed = true;
  }
  return changed ? Store(doc, file, before) : true;
}

}  // namespace

const ProfileApi& PortableProfile() {
  static const ProfileApi api{GetString, WriteString, GetSectionNames, GetSection, WriteSection};
  return api;
}

#if !defined(_WIN32)
const ProfileApi& SystemProfile() { return PortableProfile(); }
#endif

}  // namespace core
