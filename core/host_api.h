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
// SetDbsShare's mode for opens that share the files with the running logbook.
inline constexpr int32_t kShareMode = 4;

// The fifteen calls, each written once: X(library, name, parameters). Every
// call returns a 32-bit integer. The call table, the binding by name, the
// stand-ins for a missing library and the substitute's exports all expand
// from this list.
#define HOST_CALLS(X)                                                                           \
  X(Hamlog50, dbf_open, (const char* path, void* db_work))                                      \
  X(Hamlog50, dbf_rcount, (void* db_work))                                                      \
  X(Hamlog50, dbf_close, (void* db_work))                                                       \
  X(Hamlog50, HamlogOpen, (int32_t zero, void* record_buffer, const char* path, int32_t zero2)) \
  X(Hamlog50, HamlogClose, (void* record_buffer, int32_t zero))                                 \
  X(Hamlog50, THW_read, (void* record_buffer, int32_t record_number, int32_t two))              \
  X(Hamlog50, THW_append, (void* record_buffer, int32_t sixteen, int32_t* zero))                \
  X(Hamlog50, SetDbsShare, (int32_t four))                                                      \
  X(Hamlog50, idx_open, (const char* path, void* index_work))                                   \
  X(Hamlog50, idx_search, (void* index_work, const char* key, int32_t six))                     \
  X(Hamlog50, idx_next, (void* index_work))                                                     \
  X(Hamlog50, idx_close, (void* index_work))                                                    \
  X(Hamlog50, GetDxEntity, (const char* call, char* destination))                               \
  X(Thdll2Vb, ThwString, (char* destination, void* record_buffer, int16_t field))               \
  X(Thdll2Vb, SetThBuffer, (void* record_buffer, const char* text, int16_t field))

// The whole call table; a binding fills every member.
struct HostApi {
#define HOST_API_MEMBER(library, name, params) int32_t(HOST_CALL* name) params = nullptr;
  HOST_CALLS(HOST_API_MEMBER)
#undef HOST_API_MEMBER
};

// The libraries answer a call they could not do with a negative result; a
// count or a record number is never negative.
inline bool Failed(int32_t result) { return result < 0; }

}  // namespace host
