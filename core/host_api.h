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

// The constant arguments: Tovaro passes each of them the same value on every
// call.
// HamlogOpen's mode: the library's default open, for reading and appending.
inline constexpr int32_t kOpenDefault = 0;
// HamlogOpen's and HamlogClose's options: none.
inline constexpr int32_t kNoOptions = 0;
// THW_read's mode: load the record of the given number.
inline constexpr int32_t kReadByNumber = 2;
// THW_append: the highest field number the record buffer carries (fields 1
// to 14 and 16 are set), and the value its status integer holds on the way in.
inline constexpr int32_t kAppendLastField = 16;
inline constexpr int32_t kAppendStatusIn = 0;
// SetDbsShare's mode for opens that share the files with the running logbook.
inline constexpr int32_t kShareMode = 4;
// idx_search: the width of the call-sign index's keys; shorter call signs are
// searched blank-padded to it.
inline constexpr int32_t kIndexKeyWidth = 6;

// The fifteen calls, each written once: X(library, name, parameters). Every
// call returns a 32-bit integer. The call table, the binding by name, the
// stand-ins for a missing library and the substitute's exports all expand
// from this list.
#define HOST_CALLS(X)                                                                                  \
  X(Hamlog50, dbf_open, (const char* path, void* db_work))                                             \
  X(Hamlog50, dbf_rcount, (void* db_work))                                                             \
  X(Hamlog50, dbf_close, (void* db_work))                                                              \
  X(Hamlog50, HamlogOpen, (int32_t open_mode, void* record_buffer, const char* path, int32_t options)) \
  X(Hamlog50, HamlogClose, (void* record_buffer, int32_t options))                                     \
  X(Hamlog50, THW_read, (void* record_buffer, int32_t record_number, int32_t read_mode))               \
  X(Hamlog50, THW_append, (void* record_buffer, int32_t last_field, int32_t* status))                  \
  X(Hamlog50, SetDbsShare, (int32_t share_mode))                                                       \
  X(Hamlog50, idx_open, (const char* path, void* index_work))                                          \
  X(Hamlog50, idx_search, (void* index_work, const char* key, int32_t key_width))                      \
  X(Hamlog50, idx_next, (void* index_work))                                                            \
  X(Hamlog50, idx_close, (void* index_work))                                                           \
  X(Hamlog50, GetDxEntity, (const char* call, char* destination))                                      \
  X(Thdll2Vb, ThwString, (char* destination, void* record_buffer, int16_t field))                      \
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
