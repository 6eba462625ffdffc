// Call_QSOs: the call-sign window.
//
// The call-sign window (Call_QSOs) as other programs see it: its caption and
// the control and menu IDs. Its status grid answers the queries of
// app/tovaro_form_ids.h (kGridCellFore and the others).
#pragma once

namespace call_qsos_form {

inline constexpr const char* kCaption = "Call_QSOs ver 2.13";

// Controls (found among the window's children by ID).
enum ControlId : int {
  kLabel1 = 301,  // "Call  ："
  kLblCall,       // the call key shown, blanks included
  kLabel2,        // "Code ： "
  kLblCode,
  kLabel10,  // "Entity ："
  kLblEntity,
  kLblEntityname,
  kMSFlexGrid1,
  kList1,  // the special call signs, DX then domestic; hidden except while choosing
};

// Menu commands (WM_COMMAND with the ID in the low word of wParam). Search and
// SearchCancel do nothing while they are disabled (no special call listed).
enum MenuId : int {
  kMnuEnd = 351,   // "終了"
  kMnuSet_DX,      // "Set" > "Set_DX": closes this window, opens frmSet_DX
  kMnuSet_JA,      // "Set" > "Set_JA": closes this window, opens frmSet_JA
  kMnuSearch,      // shows List1
  kMnuSearchCancel,  // hides List1
  kMnuDX_cfm,      // no action
};

}  // namespace call_qsos_form
