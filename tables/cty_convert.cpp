#include "tables/cty_convert.h"

#include <algorithm>
#include <array>
#include <functional>

#include "confirm/line_io.h"
#include "core/file_patterns.h"
#include "core/names.h"
#include "tables/cty_paths.h"
#include "text/sjis.h"

namespace tables {
namespace {

// Field numbers of a record, counted from 0.
constexpr std::size_t kNameField = 0;
constexpr std::size_t kPrefixField = 7;
constexpr std::size_t kAliasField = 8;

// Entities with so many exact calls that the lists leave them out.
constexpr std::array<std::string_view, 5> kSkippedPrefixes = {"K", "LU", "VE", "UA", "UA9"};

// What may follow a call sign in an alias: CQ zone, ITU zone, position,
// continent and UTC offset overrides.
constexpr std::array<char, 5> kOverrideOpeners = {'(', '[', '<', '{', '~'};

bool IsSkippedPrefix(std::string_view prefix) {
  const std::string_view bare = sjis::TrimBlanksAndTabs(prefix);
  for (std::string_view skipped : kSkippedPrefixes)
    if (bare == skipped) return true;
  return false;
}

// A work file made only where nothing is: whatever is found under its name
// (left by a stopped run, or a link put there) is removed first and never
// written through; what cannot be removed makes the creation fail.
confirm::TextWriter NewWorkFile(const core::FileSystem& files, const std::string& path) {
  files.RemoveFile(path);
  return confirm::TextWriter(files.OpenNewFile(path));
}

// Whether a pass's output must be on the disk when the pass ends: the list
// that replaces the operator's, yes; a work file read back at once, no.
enum class Keep { kWorkFile, kOnDisk };

// One pass: every line of `from` handed to `step`, which writes to `to`.
// False when `from` cannot be read to its end or `to` cannot be written
// whole: a list made from half a copy must not replace a whole one.
bool RunPass(const core::FileSystem& files, const std::string& from, const std::string& to,
             const std::function<void(std::string_view, confirm::TextWriter&)>& step, Keep keep = Keep::kWorkFile) {
  confirm::LineReader in(files.OpenPlainFile(from));
  if (!in.is_open()) return false;
  confirm::TextWriter out = NewWorkFile(files, to);
  if (!out.is_open()) return false;
  std::string_view line;
  while (in.Next(line)) step(line, out);
  const bool written = keep == Keep::kOnDisk ? out.CloseToDisk(files) : out.Close();
  return written && !in.failed();
}

// Pass 1 over files: the whole copy written as one line. The copy is the
// operator's: only a plain file is read, so a pipe placed there cannot hold
// the conversion up.
bool JoinPass(const core::FileSystem& files, const std::string& from, const std::string& to) {
  confirm::LineReader in(files.OpenPlainFile(from));
  if (!in.is_open()) return false;
  std::string all;
  std::string_view line;
  while (in.Next(line)) all += JoinLines(line);
  if (in.failed()) return false;
  confirm::TextWriter out = NewWorkFile(files, to);
  out.WriteLine(all);
  return out.Close();
}

}  // namespace

std::string JoinLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)  // CR and LF are never the second byte of a character
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::string SplitRecords(std::string_view joined) { return sjis::ReplaceAll(joined, ";", "\r\n"); }

bool KeepsRecord(std::string_view record) {
  return sjis::FindChar(record, '=') != sjis::kNoPos && sjis::FindChar(record, '*') == sjis::kNoPos;
}

std::string ExactCall(std::string_view alias) {
  std::string_view call = sjis::TrimBlanksAndTabs(alias);
  std::size_t cut = call.size();
  for (char opener : kOverrideOpeners) cut = std::min(cut, sjis::FindChar(call, opener));
  return std::string(sjis::TrimBlanksAndTabs(call.substr(0, cut)));
}

std::vector<std::string> ExactCallLines(std::string_view record) {
  std::vector<std::string> lines;
  const std::vector<std::string_view> fields = sjis::Split(record, ':');
  if (fields.size() <= kAliasField || IsSkippedPrefix(fields[kPrefixField])) return lines;
  // The name as it stands, even with a comma of its own ("Juan de Nova,
  // Europa"): readers take the call from the last field and the prefix from
  // the one before it.
  const std::string head = std::string(fields[kNameField]) + "," + std::string(fields[kPrefixField]) + ",";
  for (std::string_view alias : sjis::Split(fields[kAliasField], ','))
    if (sjis::FindChar(alias, '=') != sjis::kNoPos) lines.push_back(head + ExactCall(alias));
  return lines;
}

CtyCopyResult ConvertCountryFile(const core::FileSystem& files, const std::string& app_dir, int number) {
  const CtyPaths paths(app_dir);
  CtyCopyResult result;
  result.number = number;
  result.dat_file = paths.DatFile(number);
  result.csv_file = paths.CsvFile(number);
  const std::string joined = paths.WorkFile(names::kCtyJoinedFile);
  const std::string records = paths.WorkFile(names::kCtyRecordsFile);
  const std::string kept = paths.WorkFile(names::kCtyKeptFile);
  const std::string fresh = result.csv_file + names::kCtyNewListSuffix;

  const bool passes =
      JoinPass(files, result.dat_file, joined) &&
      RunPass(files, joined, records,
              [](std::string_view line, confirm::TextWriter& out) { out.WriteLine(SplitRecords(line)); }) &&
      RunPass(files, records, kept,
              [](std::string_view line, confirm::TextWriter& out) {
                if (KeepsRecord(line)) out.WriteLine(line);
              }) &&
      files.MakeFolder(paths.CsvFolder()) &&
      RunPass(files, kept, fresh, [&result](std::string_view line, confirm::TextWriter& out) {
        for (const std::string& call_line : ExactCallLines(line)) {
          out.WriteLine(call_line);
          ++result.calls;
        }
      }, Keep::kOnDisk);
  // An empty list would hide every exact call an earlier copy gave.
  result.no_exact_calls = passes && result.calls == 0;
  result.ok = passes && !result.no_exact_calls && files.MoveFileOver(fresh, result.csv_file);
  if (!result.ok) files.RemoveFile(fresh);
  return result;
}

std::vector<CtyCopyResult> ConvertCountryFiles(const core::FileSystem& files, const std::string& app_dir) {
  const CtyPaths paths(app_dir);
  core::RemoveMatchingFiles(files, app_dir, names::kCtyWorkPattern);
  std::vector<CtyCopyResult> results;
  // Anything under a copy's name counts: a folder or a pipe there is a copy
  // that cannot be read, said so, not one silently passed over.
  for (int number = kNewestCtyCopy; number >= kOldestCtyCopy; --number)
    if (files.PathExists(paths.DatFile(number))) results.push_back(ConvertCountryFile(files, app_dir, number));
  core::RemoveMatchingFiles(files, app_dir, names::kCtyWorkPattern);
  return results;
}

}  // namespace tables
