// The sort engine as the program reaches it: a binding its owner makes once
// for the run. On Windows RANKEL32.DLL is loaded by name from the program
// folder or the system search path at the first sort and stays loaded for
// every later one until the binding goes; natively the engine is linked in.
#pragma once
#include <string>

#include "sortlib/rankel.h"

namespace confirm {

class RankelBinding {
 public:
  RankelBinding() = default;  // nothing loaded yet
  ~RankelBinding();
  RankelBinding(const RankelBinding&) = delete;
  RankelBinding& operator=(const RankelBinding&) = delete;

  // The engine's entry point, or nullptr with the reason in `why`.
  RankelFn Bind(std::string& why);

 private:
  void* library_ = nullptr;  // the loaded DLL, on Windows
};

}  // namespace confirm
