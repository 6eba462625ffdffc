// The entry watcher: what Tovaro does with the logbook's replies. It keeps the
// entry being typed in the link state, remembers the entry it last had
// looked up, and starts the status lookups when the entry changes. When the logbook's record count rises, the catch-up, run
// from a message of its own once the reply has returned, appends to the
// snapshot exactly the records the logbook stored, read from its database.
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

#include "core/file_system.h"
#include "core/host_api.h"
#include "core/link_seams.h"
#include "core/logbook_session.h"
#include "core/link_state.h"
#include "core/mode_groups.h"

namespace hostlink {

// The link's machinery: the logbook session the catch-up reads and appends
// through (its api bound), the screen, the logbook's database the catch-up
// reads and the snapshot it appends to, the operator's mode groups the
// entry's mode is counted by, the guard that keeps a message
// arriving inside a watcher or catch-up run (a repaint, a nested send, a
// message box's loop) from running either a second time, and whether a
// catch-up waits in the message queue.
struct HostLink {
  host::LogbookSession session;
  LinkScreen& screen;
  const std::string& hdb_path;
  const std::string& snapshot_hdb;
  vocab::ModeGroups modes;
  bool watching = false;
  bool catch_up_posted = false;
  const core::FileSystem* files = &core::PlatformFileSystem();  // the snapshot's checks
};

// Records the catch-up reads and appends in one go at most: a logbook that
// stored thousands at once (an import) is followed a batch per message, and
// the windows stay responsive in between.
inline constexpr int kCatchUpBatch = 64;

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

// The integer-MHz part of a frequency as a number text: the numeric value
// (vocab::IntegerPart) of the trimmed text before its first point, so "14"
// for "14.025", "430M", "+14.0", "7,025" or " 14 .025", "-3" for "-3" (no
// band), and "0" for a text that does not begin with a number.
std::string IntegerMhzText(std::string_view frequency);

// One run of the watcher over reply_all and reply_rec.
void WatchEntry(LinkState& state, HostLink& link);

// The bytes of a WM_COPYDATA message, and whether its wParam names a window
// of a program other than the logbook. The logbook may reply from its main
// window, from another window of its own, or with wParam 0.
struct CopyData {
  const void* data;
  std::size_t size;
  bool from_other_program;
};

// The receiving procedure's own work for one message of the main window:
// store the reply when the message carries one, run the watcher, post the
// catch-up when the logbook's record count has risen past record_count, and
// let the screen catch up. A reply is taken only while one of the link's
// requests waits for it, not from another program's window, and only when
// it is a reply of the kind asked for; anything else changes nothing and runs
// no watcher. The window handles the message itself afterwards.
void ReceiveMessage(LinkState& state, HostLink& link, const CopyData* reply);

// The posted catch-up: accounts for the records the logbook stored since
// record_count. It reads them from the logbook's database (shared, read calls
// only), appends each to the snapshot and marks its cell; only when the
// database cannot be read, or holds fewer records than the count says, does
// it append the last entry seen instead, and that only when the entry was
// seen before the count rose past it. Then record_count follows the count.
void CatchUp(LinkState& state, HostLink& link);

}  // namespace hostlink
