/*
 * Checks what the rest of the program relies on: the process uses ANSI code page 932, narrow
 * literals are compiled as Shift JIS, and the rankel DLL loads by name. The DLL's stdcall entry
 * answers "/?" with 115 and a message carrying 1.15.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "sortlib/rankel.h"
#include "core/names.h"

TEST(Platform, ProcessRunsInCodePage932) { EXPECT_EQ(GetACP(), 932u); }

TEST(Platform, JapaneseLiteralIsShiftJis) {
  const char text[] = "ソート終了";
  const unsigned char expected[] = {0x83, 0x5C, 0x81, 0x5B, 0x83, 0x67, 0x8F, 0x49, 0x97, 0xB9};
  ASSERT_EQ(sizeof(text) - 1, sizeof(expected));
  EXPECT_EQ(0, std::memcmp(text, expected, sizeof(expected)));
}

TEST(Platform, Rankel32LoadsByNameAndAnswersThroughStdcall) {
  HMODULE dll = LoadLibraryA(names::kRankelDll);
  ASSERT_NE(dll, nullptr);
  auto fn = reinterpret_cast<RankelFn>(GetProcAddress(dll, "rankel"));
  ASSERT_NE(fn, nullptr);
  char command[] = "/?";
  char message[kRankelMessageSize] = {};
  EXPECT_EQ(fn(command, message), 115);
  EXPECT_NE(std::string(message).find("1.15"), std::string::npos);
  FreeLibrary(dll);
}
