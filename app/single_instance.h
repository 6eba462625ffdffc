// One Tovaro per program folder: the first instance to open a window holds a
// named mutex for its whole run; a later one finds it and ends.
#pragma once
#include <string>

bool AnotherInstanceRunning(const std::string& app_dir);
