// frmDisp: the list display.
//
// The list display window (the frmDisp form) as other programs see it: its
// design caption, its list box and its menu command. Tests find the window
// by the caption its opener gives it and read the list through these.
#pragma once

namespace disp_form {

inline constexpr const char* kDesignCaption = "表示";
inline constexpr const char* kSection = "Position_frmDisp";

enum ControlId : int {
  kList1 = 401,
};

enum CommandId : int {
  kMnuBack = 451,  // "戻る"
};

}  // namespace disp_form
