// Tovaro.ini: the options and the remembered logbook database, moved between
// the file and SessionState all at once.
#pragma once
#include "core/profile.h"
#include "core/session_state.h"


// Reads every setting from app_dir + "Tovaro.ini"; a missing key reads as "".
void LoadSettings(SessionState& state, const core::ProfileApi& profile = core::SystemProfile());
// Writes every setting; returns false when a write failed.
bool SaveSettings(const SessionState& state,
                  const core::ProfileApi& profile = core::SystemProfile());
