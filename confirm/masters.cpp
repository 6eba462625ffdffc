#include "confirm/masters.h"

#include <algorithm>

#include "confirm/fields.h"
#include "text/fields.h"
#include "text/sjis.h"
#include "confirm/line_io.h"
#include "core/messages.h"

namespace confirm {
namespace {

// The status files are split at commas, so none may travel in a field.
std::string WithoutCommas(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), ',', ' ');
  return out;
}

// A label (prefix or name) as the lists and status files carry it: commas
// and control bytes as blanks, as the export treats the log's texts.
std::string Label(std::string_view text) {
  std::string room;
  return WithoutCommas(WithoutControlBytes(text, room));
}

// A code names its entity in every list: an empty one matches nothing, and a
// control byte or a double quote would end or split the lines it travels in.
bool IsUsableCode(std::string_view code) {
  return !sjis::IsBlank(code) && !HoldsControlByte(code) && sjis::FindChar(code, '"') == sjis::kNoPos;
}

}  // namespace

EntityRow ParseMasterLine(const ListKind& kind, std::string_view line) {
  EntityRow row;
  if (kind.master_format == MasterFormat::kFixedColumns) {
    row.code = WithoutCommas(Column(line, 2, 6));
    row.prefix = Label(Column(line, 8, 7));
    row.name = Label(Column(line, 54, 28));
  } else {
    std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kEnclosing);
    fields.resize(std::max<std::size_t>(fields.size(), 2));
    row.code = WithoutCommas(sjis::FitBytes(fields[0], 6));
    row.name = Label(sjis::FitBytes(fields[1], 28));
  }
  return row;
}

bool LoadMaster(const BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.paths.app_dir + kind.master_file;
  LineReader in(*ctx.files, path);
  if (!in.is_open()) {
    ctx.Report(msg::Missing(path));
    return false;
  }
  table.rows.clear();
  table.rows.reserve(std::min<std::size_t>(CountLines(*ctx.files, path), kind.capacity));
  std::string_view line;
  long line_number = 0;  // in the file, header lines counted
  for (int skipped = 0; skipped < kind.header_lines && in.Next(line); ++skipped) ++line_number;
  // A master without one entity code would empty every status; a carriage
  // return inside a line means its line ends are not ours and its lines run
  // together. Otherwise the first line with text whose code cannot be used
  // is named.
  bool usable = false, run_together = false;
  long refused_line = 0;
  while (in.Next(line)) {
    ++line_number;
    // A blank line (an editor's trailing CR LF) describes no entity.
    if (sjis::TrimBlanksAndTabs(line).empty()) continue;
    if (table.rows.size() == kind.capacity) {
      ctx.Report(msg::TooManyLines(path, kind.capacity));
      return false;
    }
    run_together = run_together || line.find('\r') != std::string_view::npos;
    table.rows.push_back(ParseMasterLine(kind, line));
    const std::string& code = table.rows.back().code;
    usable = usable || !sjis::IsBlank(code);
    if (refused_line == 0 && !IsUsableCode(code)) refused_line = line_number;
  }
  if (in.failed()) {
    ctx.Report(msg::CannotRead(path));
    return false;
  }
  if (!usable || run_together) {
    ctx.Report(msg::MasterUnusable(path));
    return false;
  }
  if (refused_line != 0) {
    ctx.Report(msg::MasterLineRefused(path, refused_line));
    return false;
  }
  return true;
}

}  // namespace confirm
