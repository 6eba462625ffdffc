// The main window as other programs see it: its class and caption, the
// control and menu IDs, and the read-only queries its status grid answers.
// Tests and the demo drive and inspect the window through these.
#pragma once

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
};

// Menu bar commands (WM_COMMAND with the ID in the low word of wParam).
enum MenuId : int {
  kMnuEnd = 201,  // "終了"
  kMnuHamlog,     // "Hamlog"
  kMnuDX_cfm,     // "DX_cfm"
  kMnuCall_QSOs,  // "Call_QSOs"
};

// Queries to the status grid control: wParam = row, lParam = column. They
// answer from the grid as drawn and change nothing.
inline constexpr unsigned kGridCellFore = 0x8000 + 1;        // COLORREF, or kNoColour
inline constexpr unsigned kGridCellBack = 0x8000 + 2;        // COLORREF, or kNoColour
inline constexpr unsigned kGridCellTextLength = 0x8000 + 3;  // bytes of the cell's text
inline constexpr unsigned long kNoColour = 0xFFFFFFFFul;     // the control's own colour

}  // namespace tovaro_form
