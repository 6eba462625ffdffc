// The calls of the logbook access libraries, with the argument lists of the
// call table in core/host_api.h. Hamlog50.dll exports the first group and
// Thdll2Vb.dll the last two; natively they link from hamlog_db.
#pragma once
#include <cstdint>

#include "core/host_api.h"

#if defined(_WIN32) && defined(HAMLOG_BUILD_DLL)
#define HAMLOG_API extern "C" __declspec(dllexport)
#else
#define HAMLOG_API extern "C"
#endif

#define HAMLOG_DECLARE(library, name, params) HAMLOG_API int32_t HOST_CALL name params;
HOST_CALLS(HAMLOG_DECLARE)
#undef HAMLOG_DECLARE
