// The screen's DPI as Wine gives it to the processes it starts from now on
// (the running ones keep theirs): the window tests start Tovaro at 144 DPI
// (150 %), as Japanese laptops often are, and set it back to 96.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

namespace test {

inline void SetScreenDpi(DWORD dpi) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  RegCloseKey(key);
}

}  // namespace test
