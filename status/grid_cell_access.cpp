#include "status/grid_cell_access.h"

#include "core/vocabulary.h"
#include "text/sjis.h"

namespace status {
namespace {

constexpr const char* kConfirmed = "QSL 確認済み";
constexpr const char* kWorked = "交信済み";
constexpr const char* kWithThisCall = "このコールと交信済み";
constexpr const char* kCurrent = "現在のバンド・モード";

std::string Joined(std::string a, const std::string& b) {
  if (a.empty()) return b;
  return b.empty() ? a : a + "、" + b;
}

}  // namespace

long CellChildId(int row, int col) { return static_cast<long>(row) * kGridCols + col + 1; }

bool CellOfChild(long child, int& row, int& col) {
  if (child < 1 || child > kGridCellCount) return false;
  row = static_cast<int>((child - 1) / kGridCols);
  col = static_cast<int>((child - 1) % kGridCols);
  return true;
}

std::string CellName(const StatusGrid& grid, int row, int col) {
  return InGrid(row, col) ? std::string(sjis::TrimBlanks(grid.At(row, col).text)) : std::string();
}

std::string CellDescription(int row, int col) {
  if (!IsBandModeCell(row, col)) return "";
  return std::string(sjis::TrimBlanks(vocab::BandRowLabel(row))) + " MHz " +
         std::string(sjis::TrimBlanks(vocab::ModeColumnLabel(col)));
}

std::string CellValue(const StatusGrid& grid, int row, int col) {
  if (!InGrid(row, col)) return "";
  const GridCell& cell = grid.At(row, col);
  if (row == 0 || col == 0) return cell.back == kHighlightBack ? kCurrent : "";
  std::string value;
  if (cell.fore == kConfirmedText) value = kConfirmed;
  if (cell.fore == kWorkedText) value = kWorked;
  if (cell.back == kOwnCallBack) value = Joined(value, kWithThisCall);
  return value;
}

long StepFromCell(long child, CellStep step) {
  int row = 0, col = 0;
  if (!CellOfChild(child, row, col)) return 0;
  switch (step) {
    case CellStep::kUp: --row; break;
    case CellStep::kDown: ++row; break;
    case CellStep::kLeft: --col; break;
    case CellStep::kRight: ++col; break;
    case CellStep::kNext: return child < kGridCellCount ? child + 1 : 0;
    case CellStep::kPrevious: return child > 1 ? child - 1 : 0;
  }
  return InGrid(row, col) ? CellChildId(row, col) : 0;
}

}  // namespace status
