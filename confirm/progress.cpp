/*
 * Builds the main window's progress line from each table's tally in the extra "all" slot of
 * CountTable, in all modes, formatted as worked/confirmed.
 */
#include "confirm/progress.h"

#include "confirm/summary.h"

namespace confirm {
namespace {

std::string Counted(const char* kind, const StatusTable& table) {
  const Tally all = CountTable(table, kAllModes)[kSavedBands];
  return std::string(kind) + " " + std::to_string(all.worked) + "/" + std::to_string(all.confirmed);
}

}  // namespace

std::string ProgressLine(const StatusTables& tables) {
  return Counted("DX", tables.dx) + "  " + Counted("JA", tables.ja);
}

}  // namespace confirm
