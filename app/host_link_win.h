// The logbook window link on the main window: the attach and poll timers, the
// receiving procedure the main window runs first on each of its messages while
// the link is attached, the requests
// to the logbook window, and starting and closing the logbook program. What a
// reply changes on the screen goes out through the LinkScreen the main window
// hands in.
#pragma once
#include <windows.h>

#include "confirm/program_context.h"
#include "core/link_seams.h"
#include "core/session_state.h"

namespace hostlink {

inline constexpr UINT_PTR kAttachTimer = 1;  // Timer1 while waiting for the logbook window
inline constexpr UINT_PTR kPollTimer = 2;
inline constexpr UINT kAttachInterval = 100;  // ms
inline constexpr UINT kPollInterval = 500;
// How long a request waits for the logbook: long enough for its reply, short
// enough that a hung logbook does not freeze Tovaro.
inline constexpr UINT kRequestTimeout = 1000;  // ms

// The message the main window posts itself to run the catch-up once a reply
// of the logbook has returned.
inline constexpr UINT kCatchUpMessage = WM_APP + 1;

// The screen the receiving procedure and the poll work on (not owned; it
// outlives the link).
void SetLinkScreen(LinkScreen& screen);

// The logbook's main window, or null.
HWND FindHostWindow();

// Starts ticking the attach timer on `main`.
void StartAttach(HWND main);
// The main window's WM_TIMER: attach or poll. False for a timer not the link's.
bool OnLinkTimer(SessionState& state, HWND main, UINT_PTR timer);
// Posts the catch-up message to the attached main window.
void PostCatchUp(HWND main);
// The receiving procedure, which the main window runs on every message before
// handling it itself. While the link is attached to `main`: the catch-up
// message is the link's own and is handled here (true: nothing more to do);
// a WM_COPYDATA reply to a request in flight is stored and the entry watcher
// runs, inside the sent reply, before its send returns; every other message
// runs the watcher too. Then false: the window handles the message as usual.
// Detached, or for another window, it does nothing and returns false. The
// link reads and appends through `program`'s logbook binding (loading its
// libraries at the first message it handles) and counts modes by its groups.
bool Receive(SessionState& state, confirm::ProgramResources& program, HWND main, UINT message, WPARAM wparam,
             LPARAM lparam);
// Stops the poll and takes the receiving procedure off `main`'s messages.
void Detach(HWND main);

// Starts the logbook program beside the database (the attach timer first),
// unless a logbook window exists already.
void StartHostProgram(SessionState& state, HWND main);
// WM_CLOSE to the logbook window `host` (nothing when null).
void CloseHostProgram(HWND host);

}  // namespace hostlink
