#include <windows.h>

#include "confirm/rankel_binding.h"
#include "core/names.h"
#include "core/messages.h"

namespace confirm {

RankelFn BindRankelByName(std::string& why) {
  // Never freed: the engine stays loaded for every later sort of the run.
  static HMODULE library = nullptr;
  if (!library) library = LoadLibraryA(names::kRankelDll);
  if (!library) {
    why = msg::EngineMissing(GetLastError());
    return nullptr;
  }
  auto entry = reinterpret_cast<RankelFn>(GetProcAddress(library, "rankel"));
  if (!entry) why = msg::kEngineEntryMissing;
  return entry;
}

}  // namespace confirm
