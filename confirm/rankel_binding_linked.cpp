// Natively the engine is linked in: there is nothing to load or free.
#include "confirm/rankel_binding.h"

namespace confirm {

RankelBinding::~RankelBinding() = default;

RankelFn RankelBinding::Bind(std::string&) { return &rankel; }

}  // namespace confirm
