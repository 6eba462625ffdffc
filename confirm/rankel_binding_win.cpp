#include <windows.h>

#include "rankel_binding.h"

namespace confirm {

RankelFn BindRankelByName(std::string& why) {
  // Never freed: the engine stays loaded for every later sort of the run.
  static HMODULE library = nullptr;
  if (!library) library = LoadLibraryA("RANKEL32.DLL");
  if (!library) {
    why = "RANKEL32.DLL が見つかりません（エラー " + std::to_string(GetLastError()) + "）";
    return nullptr;
  }
  auto entry = reinterpret_cast<RankelFn>(GetProcAddress(library, "rankel"));
  if (!entry) why = "RANKEL32.DLL に rankel がありません";
  return entry;
}

}  // namespace confirm
