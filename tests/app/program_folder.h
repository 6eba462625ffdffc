// Program folders the window tests install from the build's bin folder:
// Tovaro with everything it reads beside itself, and the substitute logbook
// with its libraries.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

#include "core/names.h"
#include "tools/drive/window_drive.h"

namespace test {

// From the folder of the running test, which is the build's bin folder.
inline void InstallFiles(const std::string& folder, std::initializer_list<const char*> files) {
  const std::string bin = drive::ProgramFolder();
  for (const char* file : files) CopyFileA((bin + file).c_str(), (folder + file).c_str(), FALSE);
}

// `folder` ends in a backslash.
inline void InstallTovaro(const std::string& folder) {
  InstallFiles(folder, {"Tovaro.exe", names::kRankelDll, names::kHamlog50Dll, names::kThdll2VbDll, "cty.dat",
                        names::kDxMasterFile, names::kJaMasterFile, names::kMasterDxCsv, names::kCountryCodeFile});
}

inline void InstallLogbook(const std::string& folder) {
  InstallFiles(folder, {"Hamlogw.exe", names::kHamlog50Dll, names::kThdll2VbDll, "cty.dat"});
}

}  // namespace test
