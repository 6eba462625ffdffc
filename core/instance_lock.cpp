/*
 * Names the folder lock from the folder's file-system identity or, failing that, a hash of its
 * upper-cased full path, and moves lock objects so that a held handle has one owner and is
 * released once.
 */
#include "core/instance_lock.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "text/path.h"
#include "text/sjis.h"

namespace core {

std::string InstanceLockName(const FileIdentity& folder) {
  char name[64];
  std::snprintf(name, sizeof name, "Tovaro.%llx.%016llx", static_cast<unsigned long long>(folder.volume),
                static_cast<unsigned long long>(folder.index));
  return name;
}

// Upper-casing and the trailing backslash make "c:\tovaro" and "C:\Tovaro\" hash alike.
std::string InstanceLockName(const std::string& full_folder_path) {
  std::string folder = sjis::ToUpperAscii(sjis::WithTrailingBackslash(full_folder_path));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char byte : folder) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "Tovaro.%016llx", static_cast<unsigned long long>(hash));
  return name;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : refused_(other.refused_), held_(std::exchange(other.held_, kNone)) {}

// Self-move is skipped, because Release would close the handle being kept.
InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    refused_ = other.refused_;
    held_ = std::exchange(other.held_, kNone);
  }
  return *this;
}

InstanceLock::~InstanceLock() { Release(); }

// It holds nothing, so its destructor releases nothing.
InstanceLock InstanceLock::Refused() {
  InstanceLock lock;
  lock.refused_ = true;
  return lock;
}

}  // namespace core
