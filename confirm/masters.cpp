#include "confirm/masters.h"

#include <algorithm>

#include "confirm/fields.h"
#include "confirm/file_system.h"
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

}  // namespace

EntityRow ParseMasterLine(const ListKind& kind, std::string_view line) {
  EntityRow row;
  if (kind.master_format == MasterFormat::kFixedColumns) {
    row.code = WithoutCommas(Column(line, 2, 6));
    row.prefix = WithoutCommas(Column(line, 8, 7));
    row.name = WithoutCommas(Column(line, 54, 28));
  } else {
    std::vector<std::string> fields = SplitFields(line);
    fields.resize(std::max<std::size_t>(fields.size(), 2));
    row.code = WithoutCommas(sjis::FitBytes(fields[0], 6));
    row.name = WithoutCommas(sjis::FitBytes(fields[1], 28));
  }
  return row;
}

bool LoadMaster(const BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.state.app_dir + kind.master_file;
  LineReader in(path);
  if (!in.is_open()) {
    ctx.Report(msg::Missing(path));
    return false;
  }
  table.rows.clear();
  table.rows.reserve(std::min<std::size_t>(CountLines(path), kind.capacity));
  std::string_view line;
  for (int skipped = 0; skipped < kind.header_lines && in.Next(line); ++skipped) {
  }
  // A master without one entity code would empty every status; a carriage
  // return inside a line means its line ends are not ours and its lines run
  // together.
  bool usable = false, run_together = false;
  while (in.Next(line)) {
    if (table.rows.size() == kind.capacity) {
      ctx.Report(msg::TooManyLines(path, kind.capacity));
      return false;
    }
    run_together = run_together || line.find('\r') != std::string_view::npos;
    table.rows.push_back(ParseMasterLine(kind, line));
    usable = usable || !sjis::IsBlank(table.rows.back().code);
  }
  if (in.failed()) {
    ctx.Report(msg::CannotRead(path));
    return false;
  }
  if (!usable || run_together) {
    ctx.Report(msg::MasterUnusable(path));
    return false;
  }
  return true;
}

}  // namespace confirm
