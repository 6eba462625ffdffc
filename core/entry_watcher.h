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
#include <functional>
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
// message box's loop) from running either a second time, whether a
// catch-up waits in the message queue, and how the snapshot is made the
// log's copy afresh when the log lost records.
struct HostLink {
  host::LogbookSession session;
  LinkScreen& screen;
  const std::string& hdb_path;
  const std::string& snapshot_hdb;
  vocab::ModeGroups modes;
  bool watching = false;
  bool catch_up_posted = false;
  const core::FileSystem* files = &core::PlatformFileSystem();  // the snapshot's checks
  // Copies the logbook's database over the snapshot; true when it did.
  // Without it a log that lost records is followed down all the same, and
  // the snapshot keeps the records deleted until it is next copied.
  std::function<bool()> copy_log_to_snapshot = {};
  bool failure_shown = false;  // an append failed and was said; reset by the next append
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

// The posted catch-up. The log's own record count, read through the library
// (shared, read calls only), is the truth; the count reply only prompts it.
// - The log holds more records than record_count: records record_count + 1
//   on (a batch at most) are read from the log, every one of them, with or
//   without a call, appended to the snapshot in order and marked.
//   record_count rises by the records the snapshot really gained, so an
//   append that fails stops at that record, is reported once, and the next
//   rise of the count resumes from the first record not appended.
// - The log holds fewer (records deleted): the snapshot is copied from the
//   log afresh and record_count follows the log down; later rises are read
//   from there.
// - The log holds what record_count says (a count reply beyond the log, a
//   fake or a race): nothing changes, and later catch-ups run as ever.
// Only when the log cannot be read does the reply's count stand in for it:
// a rise appends the last entry seen, and only when the entry was seen
// before the count rose past it; a fall is followed down.
void CatchUp(LinkState& state, HostLink& link);

// The record count of the logbook's database, read in shared mode (the
// share mode is set before it is opened); -1 when it cannot be read.
std::int64_t LogRecordCount(const HostLink& link);

}  // namespace hostlink
