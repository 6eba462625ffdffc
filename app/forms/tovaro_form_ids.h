// Tovaro: the main window.
//
// The main window as other programs see it: its class and caption, the
// control and menu IDs, and the queries its status grid answers.
// Tests and the demo drive and inspect the window through these.
#pragma once
#include "app/wingui/status_grid_ids.h"

namespace tovaro_form {

inline constexpr const char* kCaption = "Tovaro ver 2.13";

// Controls of the main window (GetDlgItem on the main window).
enum ControlId : int {
  kLabel11 = 101,  // "Code   ："
  kLblCode,
  kLblMode,
  kLblBand,
  kLabel2,  // record count of the log
  kLabel10,  // "Entity ："
  kLblEntity,
  kLblEntityname,
  kMSFlexGrid1,
  kLblVerdict,   // under the grid: what the entry would bring ("新エンティティ" .. "未確認", or empty)
  kLblProgress,  // under the grid: "DX 97/70  JA 47/46", entities and areas worked/confirmed
};

// Menu bar commands (WM_COMMAND with the ID in the low word of wParam).
enum MenuId : int {
  kMnuEnd = 201,  // "終了"
  kMnuHamlog,     // "Hamlog"
  kMnuDX_cfm,     // "DX_cfm"
  kMnuCall_QSOs,  // "Call_QSOs"
  kMnuSummary,    // "集計": the summary window
};

// The status grid control's queries (app/wingui/status_grid_ids.h), by their names here too.
using status_grid::kGridCellFore;
using status_grid::kGridCellBack;
using status_grid::kGridCellTextLength;
using status_grid::kGridSelectCell;
using status_grid::kGridCurrentCell;
using status_grid::kGridOpenContacts;  // the contacts behind a cell, in the contacts window
using status_grid::kNoColour;

}  // namespace tovaro_form
