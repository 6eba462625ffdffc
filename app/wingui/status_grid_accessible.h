// The status grid's face to screen readers and other accessibility clients
// (IAccessible, handed out on WM_GETOBJECT): the grid is a table whose
// children are its cells, each with its own name, description, value,
// place on the screen and state; the current cell has the focus and the
// selection. What each cell says comes from status/grid_cell_access.h.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include <string>

#include "app/wingui/accessible_grid.h"

namespace wingui {

// Lives as long as anyone holds a reference. The grid holds one while its
// window exists and cuts the object loose when the window goes; from then on
// every call answers that the object is gone.
class StatusGridAccessible final : public IAccessible, public GridAccessibility {
 public:
  explicit StatusGridAccessible(const AccessibleGrid* grid) : grid_(grid) {}

  // GridAccessibility
  IAccessible* Object() override { return this; }
  void LetGo() override {
    grid_ = nullptr;
    Release();
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: no type information; clients call the IAccessible methods.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  // The cell a child VARIANT names: true with row and column for a cell,
  // true with `self` for the grid itself, false for anything else.
  bool Resolve(const VARIANT& child, bool& self, int& row, int& col) const;
  // Whether `child` is a cell that opens, and which.
  bool Opens(const VARIANT& child, int& row, int& col) const;
  using CellText = std::string (*)(const AccessibleGrid&, int row, int col);
  HRESULT TextOf(const VARIANT& child, BSTR* out, CellText cell_text, bool self_too) const;

  LONG references_ = 1;
  const AccessibleGrid* grid_;
};

}  // namespace wingui
