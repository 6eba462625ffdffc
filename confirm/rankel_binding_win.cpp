/*
 * Windows binding of the sort engine: the DLL is loaded at the first successful Bind and kept
 * until the destructor frees it, while each Bind looks up the "rankel" export again.
 */
#include <windows.h>

#include "confirm/rankel_binding.h"
#include "core/names.h"
#include "core/messages.h"

namespace confirm {

RankelBinding::~RankelBinding() {
  if (library_) FreeLibrary(static_cast<HMODULE>(library_));
}

RankelFn RankelBinding::Bind(std::string& why) {
  // A failed load leaves library_ null, so the next Bind tries the load again.
  if (!library_) library_ = LoadLibraryA(names::kRankelDll);
  if (!library_) {
    why = msg::EngineMissing(GetLastError());
    return nullptr;
  }
  auto entry = reinterpret_cast<RankelFn>(GetProcAddress(static_cast<HMODULE>(library_), "rankel"));
  if (!entry) why = msg::kEngineEntryMissing;
  return entry;
}

}  // namespace confirm
