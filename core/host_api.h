// The calls of the logbook program's access libraries (Hamlog50.dll and
// Thdll2Vb.dll), as Tovaro makes them.
//
// Texts cross as NUL-terminated ANSI strings. The three work areas are owned
// by the caller, opaque, passed by address and kept for the whole run.
// Integers are 32-bit signed, field numbers 16-bit.
//
// On Windows these are stdcall exports loaded by name; natively the
// substitute logbook's portable library provides the same functions, so the
// same code reads a log on both.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#define HOST_CALL __stdcall
#else
#define HOST_CALL
#endif

namespace host {

inline constexpr int kDbWorkSize = 288;
inline constexpr int kRecordBufferSize = 3928;
inline constexpr int kIndexWorkSize = 272;
inline constexpr int kTextBufferSize = 256;  // ThwString and GetDxEntity destinations

// Hamlog50.dll
using DbfOpenFn = int32_t(HOST_CALL*)(const char* path, void* db_work);
using DbfRcountFn = int32_t(HOST_CALL*)(void* db_work);
using DbfCloseFn = int32_t(HOST_CALL*)(void* db_work);
using HamlogOpenFn = int32_t(HOST_CALL*)(int32_t zero, void* record_buffer, const char* path,
                                         int32_t zero2);
using HamlogCloseFn = int32_t(HOST_CALL*)(void* record_buffer, int32_t zero);
using ThwReadFn = int32_t(HOST_CALL*)(void* record_buffer, int32_t record_number, int32_t two);
using ThwAppendFn = int32_t(HOST_CALL*)(void* record_buffer, int32_t sixteen, int32_t* zero);
using SetDbsShareFn = int32_t(HOST_CALL*)(int32_t four);
using IdxOpenFn = int32_t(HOST_CALL*)(const char* path, void* index_work);
using IdxSearchFn = int32_t(HOST_CALL*)(void* index_work, const char* key, int32_t six);
using IdxNextFn = int32_t(HOST_CALL*)(void* index_work);
using IdxCloseFn = int32_t(HOST_CALL*)(void* index_work);
using GetDxEntityFn = int32_t(HOST_CALL*)(const char* call, char* destination);
// Thdll2Vb.dll
using ThwStringFn = int32_t(HOST_CALL*)(char* destination, void* record_buffer, int16_t field);
using SetThBufferFn = int32_t(HOST_CALL*)(void* record_buffer, const char* text, int16_t field);

// The whole call table; a binding fills every member.
struct HostApi {
  DbfOpenFn dbf_open = nullptr;
  DbfRcountFn dbf_rcount = nullptr;
  DbfCloseFn dbf_close = nullptr;
  HamlogOpenFn HamlogOpen = nullptr;
  HamlogCloseFn HamlogClose = nullptr;
  ThwReadFn THW_read = nullptr;
  ThwAppendFn THW_append = nullptr;
  SetDbsShareFn SetDbsShare = nullptr;
  IdxOpenFn idx_open = nullptr;
  IdxSearchFn idx_search = nullptr;
  IdxNextFn idx_next = nullptr;
  IdxCloseFn idx_close = nullptr;
  GetDxEntityFn GetDxEntity = nullptr;
  ThwStringFn ThwString = nullptr;
  SetThBufferFn SetThBuffer = nullptr;
};

// The names each library exports (plain stdcall names).
inline constexpr const char* kHamlog50Dll = "Hamlog50.dll";
inline constexpr const char* kThdll2VbDll = "Thdll2Vb.dll";

}  // namespace host
