// What a screen reader holds of a window, asked for from the test's process
// as an assistive tool would: the window tests that listen to the status grid
// share it.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace test {

// What a screen reader holds of a window: the accessible object of its client
// area, asked for from this process as an assistive tool would.
class ScreenReader {
 public:
  explicit ScreenReader(HWND grid) {
    entered_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    result_ = AccessibleObjectFromWindow(grid, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&grid_));
  }
  HRESULT result() const { return result_; }
  ~ScreenReader() {
    if (grid_) grid_->Release();
    if (entered_) CoUninitialize();
  }
  IAccessible* operator->() const { return grid_; }
  explicit operator bool() const { return grid_ != nullptr; }

  static VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
  }
  // A text of the cell through `get`, in the ANSI code page.
  template <typename Get>
  std::string Text(Get get, long id) {
    BSTR text = nullptr;
    if (FAILED((grid_->*get)(Child(id), &text)) || !text) return "";
    char ansi[256] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi, nullptr, nullptr);
    SysFreeString(text);
    return ansi;
  }

 private:
  bool entered_ = false;
  HRESULT result_ = E_FAIL;
  IAccessible* grid_ = nullptr;
};

}  // namespace test
