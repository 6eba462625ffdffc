// Hamlog50: the entity prefix of a call sign.
#include <cstring>

#include "substitute/entity_lookup.h"
#include "substitute/host_calls.h"

int32_t HOST_CALL GetDxEntity(const char* call, char* destination) {
  if (!destination) return -1;
  // Emptied first, so a null call still leaves an empty string.
  destination[0] = '\0';
  if (!call) return -1;
  std::string prefix = hamlog::entity_prefix_of(call);
  // At most kTextBufferSize - 1 bytes, leaving room for the terminator; a longer prefix is cut.
  std::size_t length = std::min<std::size_t>(prefix.size(), host::kTextBufferSize - 1);
  std::memcpy(destination, prefix.data(), length);
  destination[length] = '\0';
  return prefix.empty() ? -1 : 0;
}
