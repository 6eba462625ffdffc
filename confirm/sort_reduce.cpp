/*
 * Turns a QSO work list into status table cells in three steps that run in order. SortList has the
 * engine sort work file 01 into 02. ReduceList keeps the last line of each run with an equal key,
 * writing 03. ApplyList then sets cells from 03. RunSort binds the engine lazily through the
 * context and repeats the call while the engine answers busy. Each step reports its own failure
 * through ctx.Report and returns false, and line counts go to ctx.stats for the list's entity.
 */
#include "confirm/sort_reduce.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "confirm/fields.h"
#include "core/working_folder.h"
#include "confirm/line_io.h"
#include "core/vocabulary.h"
#include "text/fields.h"
#include "text/sjis.h"
#include "core/messages.h"

namespace confirm {
namespace {

// Negative results mean no engine could be called; positive ones are sort errors, reported with
// the engine's message.
constexpr int kSortOk = 0;

// Index 1..limit of a code text such as "03", or 0 when it is none.
int IndexOf(std::string_view code, int limit) {
  double value = vocab::NumericValue(code);
  // Only whole numbers in range count: "03" gives 3, while "3.5", "0" or a value above limit give
  // 0, and ApplyList then skips the line.
  return value >= 1 && value <= limit && value == std::floor(value) ? static_cast<int>(value) : 0;
}

std::string Trimmed(std::string_view text) { return std::string(sjis::TrimBlanks(text)); }

}  // namespace

SortResult RunSort(BuildContext& ctx, const std::string& command) {
  SortResult result;
  // The engine is bound once and stays in ctx.rankel for later sorts; a failed bind leaves its
  // reason in result.message.
  if (!ctx.rankel && ctx.bind_rankel) ctx.rankel = ctx.bind_rankel(result.message);
  if (!ctx.rankel) {
    result.code = -1;
    return result;
  }
  std::vector<char> line, message;
  do {
    if (ctx.pump_messages) ctx.pump_messages();
    // The engine cuts the command up in place: a fresh copy for every call.
    line.assign(command.begin(), command.end());
    line.push_back('\0');
    message.assign(kRankelMessageSize, '\0');
    // Only the low 16 bits of the engine's answer are kept, read as signed, and the busy check
    // uses that value.
    result.code = static_cast<int16_t>(ctx.rankel(line.data(), message.data()));
  } while (result.code == kRankelBusy);
  // strnlen stops at the buffer's end, so a message that fills the buffer without a terminator is
  // still bounded.
  result.message.assign(message.data(), strnlen(message.data(), message.size()));
  return result;
}

std::string SortCommand(const ListKind& kind) {
  return std::string("/k(2:20)  /T") + kind.sort_work_prefix + "  '" + WorkFileName(kind, 1) +
         "'  '" + WorkFileName(kind, 2) + "'";
}

bool SortList(BuildContext& ctx, const ListKind& kind) {
  // The command names its files without a folder, so the engine has to run with the program folder
  // as the current folder.
  core::WorkingFolder inside(*ctx.files, ctx.paths.app_dir);
  if (!inside.entered()) {
    ctx.Report(msg::Missing(ctx.paths.app_dir));
    return false;
  }
  SortResult result = RunSort(ctx, SortCommand(kind));
  if (result.code == kSortOk) return true;
  if (result.code < 0) {
    ctx.Report(msg::EngineNotLoadable(result.message));
  } else {
    ctx.Report(msg::SortFailed(ctx.paths.app_dir + WorkFileName(kind, 1), result.code, result.message));
  }
  return false;
}

bool ReduceList(BuildContext& ctx, const ListKind& kind) {
  const std::string in_path = ctx.paths.app_dir + WorkFileName(kind, 2);
  const std::string out_path = ctx.paths.app_dir + WorkFileName(kind, 3);
  LineReader in(*ctx.files, in_path);
  if (!in.is_open()) {
    ctx.Report(msg::Missing(in_path));
    return false;
  }
  ReplacingFile out(*ctx.files, out_path, core::Lasting::kWorkFile);
  long& written = ctx.stats.For(kind.entity).confirmation_lines;
  std::string held;
  bool holding = false;
  std::string_view line;
  while (in.Next(line)) {
    // The sorted lines come grouped by the key in characters 2 to 17, and a held line is written
    // only when the next line's key differs, so the last line of each run survives: keys A, A, B
    // write the second A and then B.
    if (holding && Column(held, 2, 16) != Column(line, 2, 16)) {
      out.WriteLine(held);
      ++written;
    }
    held.assign(line);
    holding = true;
  }
  // The last held line has no successor to compare with, so it is written here.
  if (holding) out.WriteLine(held), ++written;
  if (in.failed()) {
    ctx.Report(msg::CannotRead(in_path));
    return false;
  }
  // A read failure returns before Commit, so output from a partly read list is never committed.
  if (!out.Commit()) {
    ctx.Report(msg::CannotCreate(out_path));
    return false;
  }
  return true;
}

bool ApplyList(BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.paths.app_dir + WorkFileName(kind, 3);
  LineReader in(*ctx.files, path);
  if (!in.is_open()) {
    ctx.Report(msg::Missing(path));
    return false;
  }
  // First row of every trimmed code, as a linear search from row 1 finds it.
  std::unordered_map<std::string, EntityRow*> rows;
  for (EntityRow& row : table.rows) rows.emplace(Trimmed(row.code), &row);

  long& applied = ctx.stats.For(kind.entity).applied;
  std::string_view line;
  while (in.Next(line)) {
    std::vector<std::string> f = sjis::SplitFields(line, sjis::FieldQuotes::kEnclosing);
    // A line needs code, band, mode and flag; shorter lines are skipped silently.
    if (f.size() < 4) continue;
    auto found = rows.find(Trimmed(f[0]));
    int band = IndexOf(f[1], kTableBands), mode = IndexOf(f[2], kTableModes);
    std::string_view flag = sjis::TrimBlanks(f[3]);
    if (found == rows.end() || band == 0 || mode == 0 || flag.empty()) continue;
    char& cell = found->second->Cell(band, mode);
    // A cell already set keeps its value, so among several lines for one cell the first applied
    // wins; applied counts every matching line, whether or not it changed the cell.
    if (cell == kNotWorked) cell = flag.front();
    ++applied;
  }
  if (in.failed()) {
    ctx.Report(msg::CannotRead(path));
    return false;
  }
  return true;
}

}  // namespace confirm
