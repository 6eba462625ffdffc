#include "masters.h"

#include <algorithm>

#include "fields.h"
#include "file_system.h"
#include "sjis.h"
#include "text_file.h"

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
    row.code = WithoutCommas(FitBytes(fields[0], 6));
    row.name = WithoutCommas(FitBytes(fields[1], 28));
  }
  return row;
}

bool LoadMaster(const BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.state.app_dir + kind.master_file;
  LineReader in(path);
  if (!in.is_open()) {
    ctx.Report(path + " がありません");
    return false;
  }
  table.rows.clear();
  table.rows.reserve(std::min<std::size_t>(CountLines(path), kind.capacity));
  std::string_view line;
  for (int skipped = 0; skipped < kind.header_lines && in.Next(line); ++skipped) {
  }
  while (in.Next(line)) {
    if (table.rows.size() == kind.capacity) {
      ctx.Report(path + " の行数が多すぎます（最大 " + std::to_string(kind.capacity) + " 行）");
      return false;
    }
    table.rows.push_back(ParseMasterLine(kind, line));
  }
  return true;
}

}  // namespace confirm
