// The logbook window link on the main window: the attach and poll timers, the
// receiving procedure the main window runs first on each of its messages while
// the link is attached, the requests to the logbook window, and starting and
// closing the logbook program. What a reply changes on the screen goes out
// through the LinkScreen the owner hands in; what the link knows it keeps in
// the LinkState it is given, and nobody else writes there.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/entry_watcher.h"
#include "core/link_seams.h"
#include "core/link_state.h"
#include "core/logbook_session.h"
#include "core/mode_groups.h"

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

// The logbook's main window, or null.
HWND FindHostWindow();
// WM_CLOSE to the logbook window `host` (nothing when null).
void CloseHostProgram(HWND host);

class WindowLink {
 public:
  // The logbook's libraries are bound only once the link first talks to the
  // logbook: `session` is asked then. hdb_path and snapshot_hdb are the
  // owners' own strings, read at each catch-up; the mode groups are taken as
  // they are when the link is made.
  WindowLink(LinkState& state, LinkScreen& screen, std::function<host::LogbookSession(void)> session,
             const std::string& hdb_path, const std::string& snapshot_hdb, const vocab::ModeGroups& modes);

  // A main window opened afresh starts the link afresh: a catch-up posted to
  // a window that is gone never arrives, and must not be waited for; no
  // append is pending; no entry, reply or count of the window before is
  // kept (the logbook it came from may be gone), so the first entry typed is
  // looked up.
  void Restart();
  // The logbook's record count when the main window loaded: what the link
  // has accounted for so far. A count of 0 or less (an open that failed, or
  // none made) leaves it unknown: the link then starts from the logbook's
  // first count reply, never from 0, which would copy the whole log into the
  // snapshot.
  void StartFrom(std::int64_t record_count) {
    state_.record_count = record_count > 0 ? Count(record_count) : std::nullopt;
  }
  // Starts ticking the attach timer on `main`.
  void StartAttach(HWND main);
  // The main window's WM_TIMER: attach or poll. False for a timer not the link's.
  bool OnLinkTimer(HWND main, UINT_PTR timer);
  // Posts the catch-up message to `main`.
  static void PostCatchUp(HWND main);
  // The receiving procedure, which the main window runs on every message
  // before handling it itself. While the link is attached to `main`: the
  // catch-up message is the link's own and is handled here (true: nothing
  // more to do); a WM_COPYDATA reply to a request in flight is stored and the
  // entry watcher runs, inside the sent reply, before its send returns;
  // every other message runs the watcher too. Then false: the window handles
  // the message as usual. Detached, or for another window, it does nothing
  // and returns false.
  bool Receive(HWND main, UINT message, WPARAM wparam, LPARAM lparam);
  // Stops the poll and takes the receiving procedure off `main`'s messages.
  void Detach(HWND main);

  // Starts the logbook program beside the database `hdb_path` (the attach
  // timer first), unless a logbook window exists already.
  void StartHostProgram(const std::string& hdb_path, HWND main);

 private:
  HostLink& Link();
  void Attach(HWND main);

  LinkState& state_;
  LinkScreen& screen_;
  std::function<host::LogbookSession(void)> session_;
  const std::string& hdb_path_;
  const std::string& snapshot_hdb_;
  const vocab::ModeGroups& modes_;
  std::optional<HostLink> link_;  // made at its first use
  HWND attached_ = nullptr;       // the main window whose messages pass through Receive
};

}  // namespace hostlink
