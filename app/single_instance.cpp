/*
 * Names a mutex after an FNV-1a hash of the folder's bytes and keeps it open in a static handle
 * for the process's life, so a later process finds it existing.
 */
#include "app/single_instance.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "app/wingui/gdi.h"

bool AnotherInstanceRunning(const std::string& app_dir) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the folder's bytes
  for (unsigned char byte : app_dir) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "Tovaro.%016llx", static_cast<unsigned long long>(hash));
  static KernelHandle mutex;
  // Once the mutex is held, later calls in this process answer false.
  if (mutex) return false;
  KernelHandle created(CreateMutexA(nullptr, FALSE, name));
  if (created && GetLastError() == ERROR_ALREADY_EXISTS) return true;
  mutex = std::move(created);
  return false;
}
