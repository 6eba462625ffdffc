/*
 * Turns the status grid into what an accessibility client asks of it. Child numbers map to cells
 * and back. Each cell gets a name from its trimmed text, a description from its band and mode
 * labels, and a value from its colours, and CellTip joins the description and the value. Every
 * function only reads the grid, so a call sees whatever the last paint left.
 */
#include "status/grid_cell_access.h"

#include "core/vocabulary.h"
#include "status/band_mode_highlight.h"
#include "text/sjis.h"

namespace status {
namespace {

constexpr const char* kConfirmed = "QSL 確認済み";
constexpr const char* kWorked = "交信済み";
constexpr const char* kWithThisCall = "このコールと交信済み";
constexpr const char* kCurrent = "現在のバンド・モード";
// The corner's codes in words.
constexpr const char* kBandUnknown = "周波数がどのバンドにも当たらない";
constexpr const char* kModeUnknown = "モードがどのモードグループにも当たらない";
constexpr const char* kOnTenGigahertz = "10 GHz バンド（表に行なし）";

// Joins two phrases with the Japanese comma and drops the separator when either one is empty, so
// ("A", "") gives "A".
std::string Joined(std::string a, const std::string& b) {
  if (a.empty()) return b;
  return b.empty() ? a : a + "、" + b;
}

// What the corner's text says, or "" for a corner without one.
std::string CornerValue(const std::string& text) {
  const std::string_view code = sjis::TrimBlanks(text);
  if (code == kBandNg) return kBandUnknown;
  if (code == kModeNg) return kModeUnknown;
  if (code == kBandModeNg) return Joined(kBandUnknown, kModeUnknown);
  if (code == kBand16Corner) return kOnTenGigahertz;
  return "";
}

}  // namespace

// Row-major and 1-based, so with 7 columns row 2, col 3 is 2*7+3+1 = 18, and 0 stays free to mean
// no cell.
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
  // The corner carries codes instead of colours, so its value comes from its text.
  if (row == 0 && col == 0) return CornerValue(cell.text);
  if (row == 0 || col == 0) return cell.back == kHighlightBack ? kCurrent : "";
  std::string value;
  // A text colour matches at most one of these. The own-call background then adds its phrase, so a
  // confirmed own-call cell reads as the confirmed phrase, the Japanese comma, then the own-call
  // phrase.
  if (cell.fore == kConfirmedText) value = kConfirmed;
  if (cell.fore == kWorkedText) value = kWorked;
  if (cell.back == kOwnCallBack) value = Joined(value, kWithThisCall);
  return value;
}

std::string CellTip(const StatusGrid& grid, int row, int col) {
  const std::string value = CellValue(grid, row, col);
  std::string where = CellDescription(row, col);
  if (where.empty()) {  // a header: its text is where it is, and alone it says nothing more
    if (value.empty()) return "";
    where = CellName(grid, row, col);
  }
  return value.empty() ? where : where + ": " + value;
}

long StepFromCell(long child, CellStep step) {
  int row = 0, col = 0;
  if (!CellOfChild(child, row, col)) return 0;
  switch (step) {
    case CellStep::kUp: --row; break;
    case CellStep::kDown: ++row; break;
    case CellStep::kLeft: --col; break;
    case CellStep::kRight: ++col; break;
    // Next and previous step the number itself, so they wrap from a row's end to the next row's
    // start and give 0 only past either end of the grid.
    case CellStep::kNext: return child < kGridCellCount ? child + 1 : 0;
    case CellStep::kPrevious: return child > 1 ? child - 1 : 0;
  }
  return InGrid(row, col) ? CellChildId(row, col) : 0;
}

}  // namespace status
