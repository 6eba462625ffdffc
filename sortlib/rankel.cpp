#include "rankel.h"

#include <cstring>

// Placeholder until the engine lands: answers every call with the banner.
extern "C" int32_t RANKEL_CALL rankel(char* command, char* message) {
  (void)command;
  std::strcpy(message, "RANKEL32 Version 1.15");
  return 115;
}
