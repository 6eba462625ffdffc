// The sort engine's one entry point.
//
// command: writable, zero-terminated command line in the ANSI code page; it
//          is cut up in place, so the caller must not rely on it afterwards.
// message: writable buffer of at least 292 bytes; receives the last message.
// Returns 0 on success, else a result code between 1 and 7000.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#define RANKEL_CALL __stdcall
#else
#define RANKEL_CALL
#endif

extern "C" int32_t RANKEL_CALL rankel(char* command, char* message);

// The shape in which callers that load the engine by name see it.
using RankelFn = int32_t(RANKEL_CALL*)(char* command, char* message);

inline constexpr int kRankelMessageSize = 292;
inline constexpr int32_t kRankelBusy = 7000;
