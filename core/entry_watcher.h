// The entry watcher: what Tovaro does with the logbook's replies. It keeps the
// entry being typed in SessionState, starts the status lookups when the entry
// changes and, once the logbook has stored a contact, appends the last entry
// seen to the snapshot.
//
// Everything it does to windows and status tables goes out through LinkHooks,
// so the window layer only fills the hooks and feeds it messages.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/host_api.h"
#include "core/session_state.h"

namespace hostlink {

// The effects on the user interface and the status tables. An empty hook does
// nothing.
struct LinkHooks {
  // lblCode, lblMode and lblBand for the entry being typed.
  std::function<void(std::string_view code, std::string_view mode, std::string_view band)> show_entry;
  // lblCode, lblMode, lblBand, lblEntity and lblEntityname emptied.
  std::function<void()> clear_entry;
  // The main window's status grid and the call-sign window's grid and labels.
  std::function<void()> reset_grids;
  std::function<void()> show_dx_status;     // ShowDxStatus
  std::function<void()> show_ja_status;     // ShowJaStatus
  std::function<void()> special_lookup_dx;  // SpecialLookup, DX table
  std::function<void()> special_lookup_ja;  // SpecialLookup, domestic table
  std::function<void()> mark_dx_worked;     // MarkDxWorked
  std::function<void()> mark_ja_worked;     // MarkJaWorked
};

// The logbook library and record buffer the append step uses, and the hooks.
struct HostLink {
  const host::HostApi& api;
  void* record_buffer;
  LinkHooks hooks;
};

// Entry reply lines 1..14 are record fields 1..14; line 16 carries the
// domestic/DX flag on append, so a complete entry has 17 lines.
inline constexpr std::size_t kEntryLineCount = 17;
inline constexpr int kEntryLabelBandWidth = 7;  // lblBand shows this many characters

// The lines of a reply, split at CR LF, numbered from 0.
std::vector<std::string_view> EntryLines(std::string_view reply);

// One run of the watcher over reply_all and reply_rec. A reply too short for
// a line it reads ends the run there; what was set before stays.
void WatchEntry(SessionState& session, const HostLink& link);

// The bytes of a WM_COPYDATA message.
struct CopyData {
  const void* data;
  std::size_t size;
};

// The receiving procedure's own work for one message of the main window:
// store the reply when the message carries one, then run the watcher. A reply
// without bytes ends the processing at once (nothing stored, no watcher).
// Forwarding the message to the replaced window procedure is the caller's.
void ReceiveMessage(SessionState& session, const HostLink& link, const CopyData* reply);

}  // namespace hostlink
