// frmSet_DX and frmSet_JA: the table editor.
//
// The special call-sign table editors frmSet_DX and frmSet_JA as other
// programs see them: captions, control and menu IDs. Buttons are pressed with
// BM_CLICK; List1 is chosen with LB_SETCURSEL followed by WM_COMMAND
// (kList1, LBN_SELCHANGE) to the editor.
#pragma once

namespace frm_set_form {

inline constexpr const char* kDxCaption = " Set_DX";
inline constexpr const char* kJaCaption = " Set_JA";

enum ControlId : int {
  kLblCall = 401,  // "Call"
  kTxtCall,
  kLblCode,  // "Code" (DX)
  kTxtCode,
  kLblEntity,  // "Entity" (DX)
  kTxtEntity,
  kLblEntityName,  // "Entity Name" (DX)
  kTxtEntityName,
  kCommand1,  // register
  kCommand2,  // delete the selected entry
  kCommand4,  // clear the input area
  kCommand5,  // fetch code and entity (DX)
  kList1,     // the call signs in order
  kLabel1,    // status line
};

enum MenuId : int {
  kMnuExit = 451,   // "Exit": writes the table, closes, reopens Call_QSOs
  kMnuHelp_ctydat,  // "cty.dat" > "変換の説明" (DX)
  kMnuConv_ctydat,  // "cty.dat" > "変換処理" (DX)
};

}  // namespace frm_set_form
