// DX_cfm: the builder.
//
// The builder window as other programs see it: its caption, control IDs and
// the toolbar's command IDs. Tests drive and inspect the window through these.
#pragma once

namespace dx_cfm_form {

inline constexpr const char* kCaption = "DX_cfm";

// Controls of the builder window. Toolbar1's buttons are reached by their
// command IDs below; the others by GetDlgItem on the window.
enum ControlId : int {
  kToolbar1 = 301,
  kLblIn_1,     // "入力"
  kLbl_In_f1,   // the database path, or "Hamlog.hdb を指定する"
  kLblOut,      // "出力"
  kLblOut_f1,   // the path of DX_qsos.csv
  kLabel2,      // "入力件数 ："
  kLbl_In_r1,   // the record count, right-aligned in 6 characters
  kLblMsg,      // "処理中．．．．" / " 処理終了"
  kLabel5,      // route marks
  kTxtQSL_Q,
  kLabel3,      // issued marks
  kTxtQSL_S,
  kLabel1,      // receipt given up
  kTxtQSL_L,
  kCheck2,      // the 500A rule, for information
  kCheck1,      // auto_flag
};

// Toolbar1's buttons (WM_COMMAND with the ID in the low word of wParam; a
// disabled button's command is ignored). TB_ISBUTTONENABLED on the toolbar
// tells whether a button is enabled.
enum CommandId : int {
  kOpen = 401,  // "開く"
  kStart,       // "開始"
  kBack,        // "戻る" (END_2)
};

}  // namespace dx_cfm_form
