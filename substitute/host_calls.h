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

// Hamlog50
HAMLOG_API int32_t HOST_CALL dbf_open(const char* path, void* db_work);
HAMLOG_API int32_t HOST_CALL dbf_rcount(void* db_work);
HAMLOG_API int32_t HOST_CALL dbf_close(void* db_work);
HAMLOG_API int32_t HOST_CALL HamlogOpen(int32_t zero, void* record_buffer, const char* path, int32_t zero2);
HAMLOG_API int32_t HOST_CALL HamlogClose(void* record_buffer, int32_t zero);
HAMLOG_API int32_t HOST_CALL THW_read(void* record_buffer, int32_t record_number, int32_t two);
HAMLOG_API int32_t HOST_CALL THW_append(void* record_buffer, int32_t sixteen, int32_t* zero);
HAMLOG_API int32_t HOST_CALL SetDbsShare(int32_t four);
HAMLOG_API int32_t HOST_CALL idx_open(const char* path, void* index_work);
HAMLOG_API int32_t HOST_CALL idx_search(void* index_work, const char* key, int32_t six);
HAMLOG_API int32_t HOST_CALL idx_next(void* index_work);
HAMLOG_API int32_t HOST_CALL idx_close(void* index_work);
HAMLOG_API int32_t HOST_CALL GetDxEntity(const char* call, char* destination);
// Thdll2Vb
HAMLOG_API int32_t HOST_CALL ThwString(char* destination, void* record_buffer, int16_t field);
HAMLOG_API int32_t HOST_CALL SetThBuffer(void* record_buffer, const char* text, int16_t field);
