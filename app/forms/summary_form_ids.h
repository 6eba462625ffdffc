// 集計: the summary window.
//
// The summary window as other programs see it: its class and caption, its
// control IDs and the items of its two choices. A choice is made with
// CB_SETCURSEL followed by WM_COMMAND (ID, CBN_SELCHANGE) to the window; a
// line's contacts are opened with LB_SETCURSEL followed by WM_COMMAND (ID,
// LBN_DBLCLK), as a double-click does, or Enter on the list; the export
// button is pressed with BM_CLICK. Each heading label holds the headings of
// the list below it, aligned with its lines in the same fixed-pitch font.
#pragma once
#include "core/names.h"

namespace summary_form {

inline constexpr const char* kWindowClass = names::kFormWindowClass;
inline constexpr const char* kCaption = "集計";
inline constexpr const char* kSection = "Position_Summary";

enum ControlId : int {
  kLblMode = 601,  // "モード"
  kCboMode,        // item 0 every mode, then the mode groups CW .. SSTV (1..6)
  kLblBand,        // "バンド"
  kCboBand,        // item 0 every band, then the grid's bands 1.9 .. 5600 (1..15)
  kCmdExport,      // "CSV 出力": the lists to Needed.csv beside Tovaro
  kLblCounts,      // "交信・確認の数"
  kLblCountHeadings,
  kLstCounts,      // worked and confirmed, DX and JA, one line per band, then every band
  kLblNew,         // "未交信（N）"
  kLblNewHeadings,
  kLstNew,         // not worked on the band and mode chosen
  kLblToConfirm,   // "未確認（N）..."
  kLblToConfirmHeadings,
  kLstToConfirm,   // worked, not confirmed, with the calls worked
  kLblStatus,      // where the export was written, or what failed
};

}  // namespace summary_form
