#include "confirm/status_files.h"

#include "confirm/fields.h"
#include "confirm/file_system.h"
#include "text/sjis.h"
#include "confirm/line_io.h"
#include "core/vocabulary.h"
#include "core/messages.h"

namespace confirm {
namespace {

constexpr std::size_t kCodeWidth = 6;
constexpr std::size_t kPrefixWidth = 7;
constexpr std::size_t kNameWidth = 28;

char SavedCell(char cell) {
  return cell == kWorkedCell || cell == kConfirmedCell ? cell : kNotWorked;
}

char ReadCell(std::string_view field) {
  std::string_view value = sjis::TrimBlanks(field);
  return value.empty() ? kNotWorked : value.front();
}

}  // namespace

std::string StatusLine(const ListKind& kind, const EntityRow& row) {
  std::string line = sjis::FitBytes(row.code, kCodeWidth) + ",";
  if (kind.has_prefix) line += sjis::FitBytes(row.prefix, kPrefixWidth) + ",";
  line += sjis::FitBytes(row.name, kNameWidth);
  for (int band = 1; band <= kSavedBands; ++band)
    for (int mode = 1; mode <= kTableModes; ++mode) {
      line += ',';
      line += SavedCell(row.Cell(band, mode));
    }
  return line;
}

EntityRow ParseStatusLine(const ListKind& kind, std::string_view line) {
  // No quoting in this format: split at every comma.
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  EntityRow row;
  std::size_t at = 0;
  auto next = [&]() { return at < fields.size() ? std::string(fields[at++]) : std::string(); };
  row.code = next();
  if (kind.has_prefix) row.prefix = next();
  row.name = next();
  for (int band = 1; band <= kSavedBands; ++band)
    for (int mode = 1; mode <= kTableModes; ++mode)
      row.Cell(band, mode) = at < fields.size() ? ReadCell(fields[at++]) : kNotWorked;
  return row;
}

bool SaveStatusFile(const BuildContext& ctx, const ListKind& kind, const StatusTable& table) {
  const std::string path = ctx.state.app_dir + kind.status_file;
  const std::string temp = path + ".tmp";
  TextWriter out(temp);
  for (const EntityRow& row : table.rows) out.WriteLine(StatusLine(kind, row));
  if (!out.Close() || !MoveFileOver(temp, path)) {
    RemoveFile(temp);
    ctx.Report(msg::CannotWrite(path));
    return false;
  }
  return true;
}

bool LoadStatusFile(const BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.state.app_dir + kind.status_file;
  LineReader in(path);
  if (!in.is_open()) return false;
  table.rows.clear();
  std::string_view line;
  while (in.Next(line)) {
    if (table.rows.size() == kind.capacity) {
      ctx.Report(msg::TooManyLines(path, kind.capacity));
      return false;
    }
    table.rows.push_back(ParseStatusLine(kind, line));
  }
  return true;
}

bool SaveDxStatusFile(const BuildContext& ctx) {
  return SaveStatusFile(ctx, kDxList, kDxList.table());
}

bool SaveJaStatusFile(const BuildContext& ctx) {
  return SaveStatusFile(ctx, kJaList, kJaList.table());
}

bool LoadStatusFiles(const BuildContext& ctx) {
  StatusTable dx, ja;
  if (!LoadStatusFile(ctx, kDxList, dx) || !LoadStatusFile(ctx, kJaList, ja)) return false;
  kDxList.table() = std::move(dx);
  kJaList.table() = std::move(ja);
  bool dx_saved = SaveDxStatusFile(ctx);
  bool ja_saved = SaveJaStatusFile(ctx);
  return dx_saved && ja_saved;
}

}  // namespace confirm
