// The call table under test: the linked library natively, the DLLs loaded by
// name on Windows.
#pragma once
#include "core/host_api.h"

const host::HostApi& host_api();
