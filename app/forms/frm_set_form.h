// frmSet_DX and frmSet_JA: the table editor.
//
// frmSet_DX and frmSet_JA: the call-sign input, the sorted list of the table,
// register, delete and clear; the DX editor also fetches the entity of the
// call sign and carries the cty.dat menu. The table file is read at opening
// and written at closing. One form serves both tables: the DX editor adds the
// entity fields, the fetch and the cty.dat menu.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/wingui/controls.h"
#include "app/wingui/gdi.h"
#include "app/wingui/layout.h"
#include "app/wingui/window.h"
#include "core/vocabulary.h"
#include "tables/dx_fetch.h"
#include "tables/special_table.h"

namespace forms {

class SetTableForm : public wingui::Window {
 public:
  SetTableForm(vocab::EntityKind kind, WindowNavigation& windows, FormServices& services,
               const std::string& app_dir);
  // Opens the editor non-modal, or brings it forward when it is open.
  void Open();
  // Tovaro ends: an open editor writes its table and closes, as its Exit
  // does. When the table cannot be written the operator chooses: discard the
  // editor's changes and close, or stay; false when the editor stays open
  // with its entries.
  bool CloseForEnd();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool dx() const { return kind_ == vocab::EntityKind::kDx; }
  std::string TablePath() const;
  void CreateControls(const wingui::Layout& layout);
  HMENU CreateEditorMenu() const;
  void FillList();
  void ShowStatus(const std::string& text) { Label1_.Show(text); }
  std::string LookupWarning() const;
  void ClearInputs();
  bool WriteAndClose();

  void txtCall_Change();
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command5_Click();
  void List1_Click();
  void mnuExit_Click();
  void SetEvents();

  vocab::EntityKind kind_;
  WindowNavigation& windows_;
  FormServices& services_;
  const std::string& app_dir_;
  std::vector<tables::DxSpecial> entries_;     // List1, and List2's whole lines, in list order
  std::vector<tables::MasterRow> master_;      // Master_DX.csv
  tables::FetchedEntity fetched_;              // what Command1 registers with, not the display fields
  bool rewriting_call_ = false;                // txtCall is being set to its clean form
  wingui::Font font_;
  wingui::Label labels_[4];
  wingui::TextBox fields_[4];  // txtCall, txtCode, txtEntity, txtEntityName
  wingui::Button Command1_, Command2_, Command4_, Command5_;
  wingui::ListBox List1_;
  wingui::Label Label1_;
};

}  // namespace forms
