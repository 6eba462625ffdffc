/*
 * Gives the run's single SessionState, built on the first call to Session.
 */
#include "core/session_state.h"

SessionState& Session() {
  static SessionState state;
  return state;
}
