// The entry watcher: what Tovaro does with the logbook's replies. It keeps the
// entry being typed in SessionState, starts the status lookups when the entry
// changes and, once the logbook has stored that entry, appends it to the
// snapshot, exactly once.
//
// Everything it does to windows and status tables goes out through the
// LinkScreen seam (core/link_seams.h), so the window layer only implements it
// and feeds the watcher messages.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/host_api.h"
#include "core/link_seams.h"
#include "core/session_state.h"

namespace hostlink {

// The logbook library and record buffer the append step uses, the screen, and
// the guard that keeps a message arriving inside a watcher run (a repaint, a
// nested send) from running the watcher, and so an append, a second time.
struct HostLink {
  const host::HostApi& api;
  void* record_buffer;
  LinkScreen& screen;
  bool watching = false;
};

// Entry reply lines 1..14 are record fields 1..14; line 16 carries the
// domestic/DX flag on append, so a complete entry has 17 lines.
inline constexpr std::size_t kEntryLineCount = 17;
// The watcher reads lines up to the entity code (line 8): a shorter entry
// reply is no entry reply.
inline constexpr std::size_t kWatchedLineCount = 9;
inline constexpr int kEntryLabelBandWidth = 7;  // lblBand shows this many characters

// The lines of a reply, split at CR LF, numbered from 0. CR and LF are never
// the second byte of a character, so a field ending in a lone lead byte does
// not swallow the line end.
std::vector<std::string_view> EntryLines(std::string_view reply);

// The integer-MHz part of a frequency as a number text ("14" for "14.025").
// A frequency that is not a plain number with at most 6 integer digits gives
// "0", which lies in no band.
std::string IntegerMhzText(std::string_view frequency);

// One run of the watcher over reply_all and reply_rec.
void WatchEntry(SessionState& session, HostLink& link);

// The bytes of a WM_COPYDATA message and the window that sent it (wParam).
struct CopyData {
  const void* data;
  std::size_t size;
  std::uintptr_t sender;
};

// The receiving procedure's own work for one message of the main window:
// store the reply when the message carries one, then run the watcher and let
// the screen catch up. A reply is taken only from the logbook window
// (host_window) while one of the link's requests waits for it, and only when
// it is a reply of the kind asked for; anything else changes nothing and runs
// no watcher. Forwarding the message to the replaced window procedure is the
// caller's.
void ReceiveMessage(SessionState& session, HostLink& link, const CopyData* reply);

}  // namespace hostlink
